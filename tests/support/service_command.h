#pragma once

#include <QString>

// A "start: "<path>" "<arg>" ..." command as "<program> <arg> ...": the folder dropped, empty
// arguments left out. Empty for anything that is not such a command.
QString serviceCommandForm(const QString& message);
