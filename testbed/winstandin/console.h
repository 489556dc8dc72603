#pragma once

#include <QString>

// Writes the text as is: the Windows tools end lines with "\r\n" themselves.
void writeOut(const QString& text);
void writeErr(const QString& text);

// Pads with blanks to the width; longer text stays whole.
QString padded(const QString& text, int width);
