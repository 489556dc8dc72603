#pragma once

#include "base/network_protocol.h"

#include "base/dns_settings.h"

#include <QMetaType>
#include <QString>
#include <QVector>

// One network adapter as the DNS handling sees it: its id, name, DNS servers and kind.
class NetworkConnection
{
public:
    NetworkConnection() = default;
    // Looks up in the adapter class whether this is a TAP or Wintun adapter.
    NetworkConnection(const QString& id, const QString& name, const DnsSettings& ipv4, const DnsSettings& ipv6);

    DnsSettings dnsIpv4() const { return ipv4Servers; }
    DnsSettings dnsIpv6() const { return ipv6Servers; }
    QString id() const { return adapterId; }
    QString name() const { return adapterName; }
    AdapterKind kind() const { return adapterKind; }
    void setDnsIpv4(const DnsSettings& value) { ipv4Servers = value; }
    void setDnsIpv6(const DnsSettings& value) { ipv6Servers = value; }
    QString kindName() const { return adapterKindName(adapterKind); }
    bool isVpnAdapter() const { return adapterKind != AdapterKind::Generic; }

    static AdapterKind kindOf(const QString& id);

private:
    DnsSettings ipv4Servers;
    DnsSettings ipv6Servers;
    QString adapterId;
    QString adapterName;
    AdapterKind adapterKind = AdapterKind::Generic;
};

Q_DECLARE_METATYPE(NetworkConnection)

// The adapters in the order they were found.
class NetworkConnectionList
{
public:
    void append(const NetworkConnection& connection) { connections.append(connection); }
    int count() const { return connections.count(); }
    // An empty connection for an index out of range.
    const NetworkConnection& at(int index) const;
    NetworkConnection& operator[](int index) { return connections[index]; }
    void clear() { connections.clear(); }

private:
    QVector<NetworkConnection> connections;
};
