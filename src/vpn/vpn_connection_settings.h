#pragma once

#include "base/network_protocol.h"

#include "base/dns_settings.h"

#include <QString>

// What the connection controller hands a tunnel client for one attempt.
struct VpnConnectionSettings
{
    NetworkProtocol::Value protocol = NetworkProtocol::OpenVpnUdp;
    QString password;
    QString serverAddress;
    QString userName;
    bool reconnectOnError = false;
    bool ipv6Enabled = false;
    quint16 port = 0;
    DnsSettings userDns;
    DnsSettings vpnDns;

    // The user's own servers when they are all addresses, else the tunnel's.
    DnsSettings effectiveDns() const { return userDns.isValid() ? userDns : vpnDns; }
};

// Bytes the tunnel program counted since it started.
struct ByteCount
{
    quint64 received = 0;
    quint64 sent = 0;
};
