/*
 * Finds, per platform, the folders that stand in for Windows locations, taking environment
 * variables first and fixed defaults after.
 */
#include "platform_paths.h"

#include <QDir>
#include <QStandardPaths>

namespace Platform {

namespace {
const char programDataVariable[] = "VELMORA_PROGRAMDATA";
const char registryRootVariable[] = "VELMORA_REGISTRY_ROOT";
const char defaultProgramData[] = "/var/lib/ProgramData";
} // namespace

QStringList genericDataLocations()
{
    QStringList locations = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
#ifndef Q_OS_WIN
    const QString standIn = programDataStandIn();
    if (!standIn.isEmpty())
        locations.append(standIn);
#endif
    return locations;
}

QString programDataStandIn()
{
    // A variable that is set but empty gives an empty result, because cleanPath of an empty text
    // is empty.
    if (qEnvironmentVariableIsSet(programDataVariable))
        return QDir::cleanPath(qEnvironmentVariable(programDataVariable));
    return QString::fromLatin1(defaultProgramData);
}

QString registryRoot()
{
    const QString root = qEnvironmentVariable(registryRootVariable);
    if (!root.isEmpty())
        return QDir::cleanPath(root);
    QString programData = programDataStandIn();
    if (programData.isEmpty())
        programData = QString::fromLatin1(defaultProgramData);
    return programData + QStringLiteral("/registry");
}

QString executableSuffix()
{
#ifdef Q_OS_WIN
    return QStringLiteral(".exe");
#else
    return QString();
#endif
}

} // namespace Platform
