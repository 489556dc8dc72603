#pragma once

#include <QString>

namespace Platform {

// The build number of the running Windows (third version number); 0 when unknown.
int windowsBuildNumber();
// "DisplayVersion" of the Windows version key, such as "23H2"; empty when missing.
QString windowsDisplayVersion();

} // namespace Platform
