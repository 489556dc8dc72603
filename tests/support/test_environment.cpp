#include "test_environment.h"

#include <QCoreApplication>
#include <QDir>

TestEnvironment::TestEnvironment()
    : inheritedProgramData(qEnvironmentVariable("VELMORA_PROGRAMDATA"))
{
    QDir().mkpath(registryRoot());
    qputenv("VELMORA_PROGRAMDATA", programData().toUtf8());
    qputenv("VELMORA_REGISTRY_ROOT", registryRoot().toUtf8());
    // Programs of other tests running side by side must not count as running here; a runner that
    // starts the service for the test (testbed-run) has already set its own root.
    if (!qEnvironmentVariableIsSet("VELMORA_WINSTANDIN_PROCESS_ROOT"))
        qputenv("VELMORA_WINSTANDIN_PROCESS_ROOT", QByteArray::number(QCoreApplication::applicationPid()));
    qputenv("XDG_DATA_HOME", (root() + QStringLiteral("/home-data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (root() + QStringLiteral("/home-config")).toUtf8());
    const QByteArray path = qgetenv("PATH");
    if (!path.startsWith(winStandInDir().toUtf8()))
        qputenv("PATH", winStandInDir().toUtf8() + ':' + path);
}

bool TestEnvironment::shareInheritedProgramData()
{
    if (inheritedProgramData.isEmpty())
        return false;
    sharedProgramData = QDir::cleanPath(inheritedProgramData);
    QDir().mkpath(registryRoot());
    qputenv("VELMORA_PROGRAMDATA", programData().toUtf8());
    qputenv("VELMORA_REGISTRY_ROOT", registryRoot().toUtf8());
    return true;
}

void TestEnvironment::clearRegistry() const
{
    QDir(registryRoot()).removeRecursively();
    QDir().mkpath(registryRoot());
}

QString TestEnvironment::winStandInDir()
{
    return QStringLiteral(VELMORA_WINSTANDIN_DIR);
}
