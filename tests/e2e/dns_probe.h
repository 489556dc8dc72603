#pragma once

// Where a name was asked in the testbed, read from its resolvers' query logs: the user's own
// resolver ("home") and each VPN server's tunnel resolver (named by the server's address).
#include <QList>
#include <QString>
#include <QStringList>

namespace E2e {

struct DnsQuery
{
    QString resolver; // "home" or the server's address
    QString source;   // the address the query came from
    // A tunnel resolver passing the name on to the user's resolver, not a query of the client.
    bool forwarded = false;

    bool operator==(const DnsQuery& other) const
    {
        return resolver == other.resolver && source == other.source && forwarded == other.forwarded;
    }
};

// Every query for the name at every resolver of the testbed, each log in its order.
QList<DnsQuery> dnsQueries(const QString& name);
// The queries the client namespace sent itself; a tunnel resolver's forwarding left out.
QList<DnsQuery> clientQueries(const QString& name);
// Whether the client namespace asked the user's own resolver for the name: a leak while a tunnel
// is up, however the query travelled.
bool leaked(const QString& name);
// "<resolver> from <source>" for each query, for messages.
QString describe(const QList<DnsQuery>& queries);

// A name of the user's test zone that no one has asked for before.
QString freshName();
// Looks the name up as any program of the client namespace would (getent, through the hosts file
// and the resolver configuration); its IPv4 addresses, none when it failed.
QStringList lookUp(const QString& name);
// Sends one query for the name to server port 53 out of the given interface, around any tunnel
// route; true when an answer came within the time.
bool answersThrough(const QString& interface, const QString& server, const QString& name, int timeoutMs);

// The user's DNS as the testbed's network hands it out: Ethernet with the user's resolver as its
// own server, Wi-Fi with it from DHCP; the client namespace follows.
void declareHomeResolver();

} // namespace E2e
