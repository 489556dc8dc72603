#pragma once

#include <QList>
#include <QString>

// The network adapters as the registry stand-in declares them, read the way Windows keeps them.
namespace Adapters {

struct Installed
{
    QString guid;        // NetCfgInstanceId, "{...}"; empty for entries that are no adapter
    QString description; // DriverDesc
    int interfaceIndex = 0;
};

// Every subkey of the adapter class key, in key order.
QList<Installed> installed();

// The GUID of the adapter whose connection name matches, letter case ignored; empty if none.
QString guidOfConnection(const QString& connectionName);

// The key that holds the adapter's DNS servers ("NameServer") for one address family.
QString interfaceKey(const QString& guid, bool ipv4);

} // namespace Adapters
