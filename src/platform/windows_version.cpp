#include "windows_version.h"

#include "registry.h"

#include <QOperatingSystemVersion>

namespace Platform {

namespace {
const char versionKey[] = "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion";
} // namespace

int windowsBuildNumber()
{
#ifdef Q_OS_WIN
    return QOperatingSystemVersion::current().microVersion();
#else
    // The stand-in machine declares its Windows build where Windows keeps it.
    return Registry(QString::fromLatin1(versionKey)).text(QStringLiteral("CurrentBuildNumber")).toInt();
#endif
}

QString windowsDisplayVersion()
{
    return Registry(QString::fromLatin1(versionKey)).text(QStringLiteral("DisplayVersion"));
}

} // namespace Platform
