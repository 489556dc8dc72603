#pragma once

#include <QString>
#include <QStringList>

// English country names by ISO code, taken from the locales Qt knows. Codes are matched lower-case.

// The name for the code, or empty when the code is unknown.
QString countryName(const QString& code);
bool isKnownCountry(const QString& code);
// The lowest code whose name is exactly the given one, or empty.
QString countryCodeByName(const QString& name);
// The codes of every country whose name starts with the text, letter case ignored, in code order.
QStringList countryCodesByNameStart(const QString& text);
