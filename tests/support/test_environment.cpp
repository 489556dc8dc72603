#include "test_environment.h"

#include <QDir>

TestEnvironment::TestEnvironment()
{
    QDir().mkpath(registryRoot());
    qputenv("VELMORA_PROGRAMDATA", programData().toUtf8());
    qputenv("VELMORA_REGISTRY_ROOT", registryRoot().toUtf8());
    qputenv("XDG_DATA_HOME", (root() + QStringLiteral("/home-data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (root() + QStringLiteral("/home-config")).toUtf8());
    const QByteArray path = qgetenv("PATH");
    if (!path.startsWith(winStandInDir().toUtf8()))
        qputenv("PATH", winStandInDir().toUtf8() + ':' + path);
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
