/*
 * Reads network adapter data from the registry keys named in RegistryFixture. The subkeys of the
 * class key give the installed adapters, the Connection subkeys under the network key map
 * connection names to GUIDs, and the per-family interface keys are built from a GUID.
 */
#include "adapters.h"

#include "platform/registry.h"
#include "registry_fixture.h"

namespace Adapters {

namespace {

// For example, subkey(base, "0001") gives base followed by "\0001".
QString subkey(const char* base, const QString& name)
{
    return QString::fromLatin1(base) + QLatin1Char('\\') + name;
}

} // namespace

QList<Installed> installed()
{
    QList<Installed> adapters;
    for (const QString& name : Registry(QString::fromLatin1(RegistryFixture::classKey)).subkeys()) {
        const Registry entry(subkey(RegistryFixture::classKey, name));
        Installed adapter;
        adapter.guid = entry.text(QStringLiteral("NetCfgInstanceId"));
        adapter.description = entry.text(QStringLiteral("DriverDesc"));
        adapter.interfaceIndex = entry.value(QStringLiteral("InterfaceIndex")).toInt();
        adapters.append(adapter);
    }
    return adapters;
}

QString guidOfConnection(const QString& connectionName)
{
    for (const QString& guid : Registry(QString::fromLatin1(RegistryFixture::networkKey)).subkeys()) {
        const Registry connection(subkey(RegistryFixture::networkKey, guid + QStringLiteral("\\Connection")));
        // The name is compared ignoring case, and the first matching GUID in subkey order wins.
        if (connection.text(QStringLiteral("Name")).compare(connectionName, Qt::CaseInsensitive) == 0)
            return guid;
    }
    return QString();
}

QString interfaceKey(const QString& guid, bool ipv4)
{
    return subkey(ipv4 ? RegistryFixture::ipv4InterfacesKey : RegistryFixture::ipv6InterfacesKey, guid);
}

} // namespace Adapters
