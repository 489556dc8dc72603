/*
 * Maps the protocol and adapter enumerations to the names shown to users and written to logs.
 */
#include "network_protocol.h"

QString networkProtocolName(NetworkProtocol::Value value, bool lowerCase)
{
    QString name;
    switch (value) {
    case NetworkProtocol::OpenVpnUdp:
        name = QStringLiteral("OpenVPN (UDP)");
        break;
    case NetworkProtocol::OpenVpnTcp:
        name = QStringLiteral("OpenVPN (TCP)");
        break;
    case NetworkProtocol::Stealth:
        name = QStringLiteral("Stealth");
        break;
    case NetworkProtocol::WireGuard:
        name = QStringLiteral("WireGuard");
        break;
    }
    // Lower-casing turns "OpenVPN (UDP)" into "openvpn (udp)".
    return lowerCase ? name.toLower() : name;
}

QString adapterKindName(AdapterKind kind)
{
    switch (kind) {
    case AdapterKind::OpenVpnTap:
        return QStringLiteral("OpenVPN TAP");
    case AdapterKind::Wintun:
        return QStringLiteral("Wintun");
    case AdapterKind::WireGuard:
        return QStringLiteral("WireGuard");
    case AdapterKind::Generic:
        // Generic falls through to the shared return below.
        break;
    }
    // Values read from settings or the service may lie outside the enumeration.
    return QStringLiteral("Generic");
}
