/*
 * Holds one adapter's DNS servers and classifies the adapter by scanning the network adapter class
 * in the registry. The list type answers out-of-range lookups with an empty entry.
 */
#include "network_connection.h"

#include "platform/registry.h"

namespace {
const char adapterClassKey[] = "HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Control\\Class\\{4D36E972-E325-11CE-BFC1-08002BE10318}";
} // namespace

NetworkConnection::NetworkConnection(const QString& id, const QString& name, const DnsSettings& ipv4, const DnsSettings& ipv6)
    : ipv4Servers(ipv4)
    , ipv6Servers(ipv6)
    , adapterId(id)
    , adapterName(name)
    , adapterKind(kindOf(id))
{
}

AdapterKind NetworkConnection::kindOf(const QString& id)
{
    const QString classKey = QString::fromLatin1(adapterClassKey);
    const QStringList instances = Registry(classKey).subkeys();
    for (const QString& instance : instances) {
        const Registry entry(classKey + QLatin1Char('\\') + instance);
        const QString hardware = entry.text(QStringLiteral("MatchingDeviceId"));
        // Only the driver ids tap0901 and Wintun mark a tunnel adapter, and the instance must also
        // carry this adapter's id, compared case-insensitively.
        const AdapterKind kind = hardware == QLatin1String("tap0901") ? AdapterKind::OpenVpnTap
            : hardware == QLatin1String("Wintun")                    ? AdapterKind::Wintun
                                                                     : AdapterKind::Generic;
        if (kind != AdapterKind::Generic && entry.text(QStringLiteral("NetCfgInstanceId")).toLower() == id.toLower())
            return kind;
    }
    return AdapterKind::Generic;
}

const NetworkConnection& NetworkConnectionList::at(int index) const
{
    // A static object, so the returned reference stays valid after the call; it has an empty id
    // and name and the kind Generic.
    static const NetworkConnection empty;
    return index >= 0 && index < connections.count() ? connections.at(index) : empty;
}
