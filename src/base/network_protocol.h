#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

// The ways the tunnel can carry traffic, as the user picks them.
class NetworkProtocol
{
    Q_GADGET

public:
    enum Value {
        OpenVpnUdp = 0,
        OpenVpnTcp = 1,
        Stealth = 2,
        WireGuard = 3,
    };
    Q_ENUM(Value)
};

// Display name ("OpenVPN (UDP)"), lower-cased when asked; empty for an unknown value.
QString networkProtocolName(NetworkProtocol::Value value, bool lowerCase);

// The driver behind a network adapter.
enum class AdapterKind {
    Generic = 0,
    OpenVpnTap = 1,
    Wintun = 2,
    WireGuard = 3,
};
Q_DECLARE_METATYPE(AdapterKind)

// "OpenVPN TAP", "Wintun", "WireGuard"; anything else is "Generic".
QString adapterKindName(AdapterKind kind);
