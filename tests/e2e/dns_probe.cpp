#include "dns_probe.h"

#include "dns_fixture.h"
#include "program_run.h"
#include "resolver_config.h"
#include "tunnel_fixture.h"

#include "platform/registry.h"

#include <QFile>
#include <QRegularExpression>
#include <QUuid>

#include <arpa/inet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace E2e {

namespace {

const QString home = QStringLiteral("home");

QString source(const QString& resolver, const QString& address)
{
    return resolver + QStringLiteral(" from ") + address;
}

// The question of a standard query: a random id, recursion desired, one A record of class IN.
QByteArray queryPacket(const QString& name)
{
    QByteArray packet;
    // The id is the low 16 bits of the new UUID's first field; answersThrough compares a reply's
    // first two bytes against it.
    const quint16 id = quint16(QUuid::createUuid().data1);
    // The id goes out high byte first.
    packet.append(char(id >> 8)).append(char(id & 0xff));
    packet.append("\x01\x00\x00\x01\x00\x00\x00\x00\x00\x00", 10);
    for (const QString& label : name.split(QLatin1Char('.'), Qt::SkipEmptyParts)) {
        const QByteArray bytes = label.toLatin1();
        // Each label goes out as its length byte then its bytes, so "a.example" becomes 1 "a" 7
        // "example".
        packet.append(char(bytes.size())).append(bytes);
    }
    packet.append("\x00\x00\x01\x00\x01", 5);
    return packet;
}

} // namespace

QList<DnsQuery> dnsQueries(const QString& name)
{
    // Both maps are keyed by resolver name: the first maps it to its log file, the second to the
    // address its forwarded queries come from.
    const QHash<QString, QString> logs = testbedMap("VELMORA_TESTBED_DNS_LOGS");
    const QHash<QString, QString> forwarders = testbedMap("VELMORA_TESTBED_DNS_FORWARDERS");
    const QStringList forwarderAddresses = forwarders.values();
    // dnsmasq: "<time> dnsmasq[<pid>]: query[A] <name> from <address>"
    const QRegularExpression line(QStringLiteral("query\\[[A-Z0-9]+\\] (\\S+) from (\\S+)$"));
    // Sorted because QHash order is arbitrary, so callers and messages see the resolvers in a
    // stable order.
    QStringList resolvers = logs.keys();
    resolvers.sort();
    QList<DnsQuery> queries;
    for (const QString& resolver : resolvers) {
        QFile file(logs.value(resolver));
        // A log that cannot be opened contributes no queries rather than failing.
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        for (const QString& text : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            const QRegularExpressionMatch match = line.match(text);
            // Any query type counts, and the name matches without regard to case.
            if (!match.hasMatch() || match.captured(1).compare(name, Qt::CaseInsensitive) != 0)
                continue;
            const QString from = match.captured(2);
            // A query at the home resolver from a tunnel resolver's forwarding address is that
            // resolver passing the name on, not the client asking.
            queries.append(DnsQuery{resolver, from, resolver == home && forwarderAddresses.contains(from)});
        }
    }
    return queries;
}

QList<DnsQuery> clientQueries(const QString& name)
{
    QList<DnsQuery> queries;
    for (const DnsQuery& query : dnsQueries(name)) {
        if (!query.forwarded)
            queries.append(query);
    }
    return queries;
}

bool leaked(const QString& name)
{
    for (const DnsQuery& query : clientQueries(name)) {
        if (query.resolver == home)
            return true;
    }
    return false;
}

QString describe(const QList<DnsQuery>& queries)
{
    QStringList lines;
    for (const DnsQuery& query : queries)
        lines.append(source(query.resolver, query.source) + (query.forwarded ? QStringLiteral(" (forwarded)") : QString()));
    // An empty list reads "no query" so a failure message never ends blank.
    return lines.isEmpty() ? QStringLiteral("no query") : lines.join(QStringLiteral("; "));
}

QString freshName()
{
    // "n" followed by the first 12 hex digits of a new UUID, under the test zone.
    return QStringLiteral("n%1.%2").arg(QUuid::createUuid().toString(QUuid::Id128).left(12), testbed("VELMORA_TESTBED_TEST_ZONE"));
}

QStringList lookUp(const QString& name)
{
    const ProgramRun run = runProgram(QStringLiteral("getent"), {QStringLiteral("ahostsv4"), name});
    QStringList addresses;
    // getent prints one line per address and socket type, so the same address repeats; only its
    // first occurrence is kept, in output order.
    for (const QString& text : run.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString address = text.section(QLatin1Char(' '), 0, 0);
        if (!addresses.contains(address))
            addresses.append(address);
    }
    // A non-zero exit discards whatever addresses were printed.
    return run.exitCode == 0 ? addresses : QStringList();
}

bool answersThrough(const QString& interface, const QString& server, const QString& name, int timeoutMs)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0)
        return false;
    const QByteArray device = interface.toLatin1();
    // Milliseconds split into seconds and microseconds, so 2500 becomes {2, 500000}.
    timeval timeout{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(53);
    const QByteArray packet = queryPacket(name);
    bool answered = false;
    // Binding to the device sends the packet out of that interface whatever the routing table
    // says; any step failing leaves answered false without waiting.
    if (::setsockopt(fd, SOL_SOCKET, SO_BINDTODEVICE, device.constData(), socklen_t(device.size())) == 0
        && ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout) == 0
        && ::inet_pton(AF_INET, server.toLatin1().constData(), &to.sin_addr) == 1
        && ::sendto(fd, packet.constData(), size_t(packet.size()), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to) == packet.size()) {
        char reply[512];
        // On timeout recv returns -1, which fails the size check below.
        const ssize_t size = ::recv(fd, reply, sizeof reply, 0);
        // The reply carries the query's id.
        answered = size >= 12 && reply[0] == packet.at(0) && reply[1] == packet.at(1);
    }
    ::close(fd);
    return answered;
}

void declareHomeResolver()
{
    const QString resolver = testbed("VELMORA_TESTBED_HOME_DNS");
    // The Ethernet adapter gets the resolver as its static IPv4 server and no IPv6 server; the
    // registry is written before follow() so the namespace picks up these values.
    Registry(QString::fromLatin1(RegistryFixture::ipv4InterfacesKey) + QLatin1Char('\\') + DnsFixture::ethernet)
        .setValue(QStringLiteral("NameServer"), resolver);
    Registry(QString::fromLatin1(RegistryFixture::ipv6InterfacesKey) + QLatin1Char('\\') + DnsFixture::ethernet)
        .setValue(QStringLiteral("NameServer"), QString());
    Registry(QString::fromLatin1(RegistryFixture::ipv4InterfacesKey) + QLatin1Char('\\') + DnsFixture::wifi)
        .setValue(QStringLiteral("DhcpNameServer"), resolver);
    ResolverConfig::follow();
}

} // namespace E2e
