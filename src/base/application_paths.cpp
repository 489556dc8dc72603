/*
 * Builds the application's folder paths: the shared ones from the first generic data location
 * whose text contains "ProgramData", the per-user ones from Qt's writable application data
 * location.
 */
#include "application_paths.h"

#include "env.h"
#include "platform/platform_paths.h"
#include "platform/private_file.h"

#include <QDebug>
#include <QDir>
#include <QStandardPaths>

namespace ApplicationPaths {

namespace {

QString programDataLocation()
{
    const QStringList locations = Platform::genericDataLocations();
    for (const QString& location : locations) {
        // A case-sensitive substring test, so the first such entry in the platform's order wins.
        if (location.contains(QLatin1String("ProgramData")))
            return QStringLiteral("%1/%2").arg(location, Environment::displayName());
    }
    return QString();
}

} // namespace

QString dataPath()
{
    const QString path = programDataLocation();
    if (path.isEmpty())
        qWarning().noquote() << "ApplicationPaths: " + QStringLiteral("Can't find '%1' path!").arg(QStringLiteral("ProgramData"));
    return path;
}

QString logDataPath()
{
    const QString path = programDataLocation();
    if (path.isEmpty())
        qWarning().noquote() << "ApplicationPaths: Can't find log data path!";
    return path;
}

QString dnsDataFilePath()
{
    return QDir::toNativeSeparators(QStringLiteral("%1/dns.dat").arg(logDataPath()));
}

QString userDataPath()
{
    // Computed once, on the first call, and reused afterwards.
    static const QString path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return path;
}

QString runFilesPath()
{
    const QString path = userDataPath() + QStringLiteral("/run");
    // The folder is ensured on every call, not only the first.
    PrivateFile::ensureFolder(path);
    return path;
}

} // namespace ApplicationPaths
