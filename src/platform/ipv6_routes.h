#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QString>

#include <functional>

// One route of the machine's IPv6 table, as far as the protection check needs it.
struct Ipv6Route
{
    QHostAddress destination;
    int prefixLength = 0;
    QString interfaceName;
    // Through a tunnel adapter (TUN/TAP, Wintun).
    bool tunnel = false;
    // Nothing leaves by it: an address of this machine, loopback, or a route that rejects.
    bool local = false;
};

// The IPv6 routes of the machine (on Windows through the IP helper functions, here from the
// routing table of the network namespace the client runs in).
namespace Ipv6Routes {

// False when the table cannot be read; an empty table (no IPv6 at all) is read fine.
bool read(QList<Ipv6Route>* routes);

// /proc/net/ipv6_route; isTunnel tells a tunnel adapter by name. Lines that are not routes are
// skipped.
QList<Ipv6Route> parseProcTable(const QByteArray& text, const std::function<bool(const QString&)>& isTunnel);

} // namespace Ipv6Routes
