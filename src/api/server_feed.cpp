#include "server_feed.h"

#include "base/country_names.h"
#include "base/dns_settings.h"
#include "base/utils.h"
#include "locations/flag_resource.h"

#include <QDebug>
#include <QMap>
#include <QMultiHash>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

void warn(const QString& message)
{
    qWarning().noquote() << QStringLiteral("Server: ") + message;
}

Server serverFrom(const QXmlStreamAttributes& attributes)
{
    Server server;
    server.load = attributes.value(QLatin1String("cpu")).toFloat();
    server.capacity = attributes.value(QLatin1String("capacity")).toInt();
    server.ip = attributes.value(QLatin1String("ip")).toString();
    server.name = attributes.value(QLatin1String("name")).toString();
    server.city = attributes.value(QLatin1String("city")).toString();
    server.countryCode = attributes.value(QLatin1String("country")).toString();
    server.id = server.ip;
    server.city.remove(server.countryCode + QLatin1Char(' '));
    return server;
}

// The servers taken so far, found by address so that the duplicate test stays cheap on large feeds.
class TakenServers
{
public:
    bool contains(const Server& server) const
    {
        for (auto it = byIp.constFind(server.ip); it != byIp.constEnd() && it.key() == server.ip; ++it) {
            if (servers.at(it.value()) == server)
                return true;
        }
        return false;
    }
    void append(const Server& server)
    {
        byIp.insert(server.ip, servers.size());
        servers.append(server);
    }
    Servers servers;

private:
    QMultiHash<QString, int> byIp;
};

// The reason a server is left out, or empty when it is taken.
QString rejection(const Server& server, const TakenServers& taken)
{
    // A name from the feed may be of any length; the log gets a bounded piece.
    const QString name = server.name.left(64);
    if (!server.isValid())
        return QStringLiteral("Server '%1' is not valid, skipped").arg(name);
    const bool knownCountry = !countryName(server.countryCode).isEmpty();
    if (knownCountry && !Utils::hasFlagResource(server.countryCode))
        return QStringLiteral("Server '%1' does not have resources, skipped").arg(name);
    if (!knownCountry)
        return QStringLiteral("Server '%1' does not have valid country code, skipped").arg(name);
    if (taken.contains(server))
        return QStringLiteral("Server '%1' has duplicates, skipped").arg(name);
    return QString();
}

// A hostile feed may hold thousands of bad servers: the first ones are named, the rest counted.
constexpr int namedRejections = 20;

Servers groupedByCountry(const Servers& servers)
{
    QMap<QString, Servers> groups; // ordered by lower-case code
    for (const Server& server : servers)
        groups[server.countryCode.toLower()].append(server);
    Servers result;
    result.reserve(servers.size());
    for (Servers& group : groups) {
        std::sort(group.begin(), group.end(), [](const Server& a, const Server& b) { return a.city < b.city; });
        result.append(group);
    }
    return result;
}

} // namespace

Servers parseServers(const QString& text)
{
    // An empty reply is no document at all, not a broken one.
    if (text.trimmed().isEmpty())
        return Servers();
    TakenServers taken;
    QStringList notAvailable;
    // Named in one warning for the whole feed; a hostile feed may hold thousands.
    QStringList badAddresses;
    int badAddressCount = 0;
    int rejected = 0;
    QXmlStreamReader xml(text);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("server"))
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (attributes.value(QLatin1String("visible")).toInt() == 0 && attributes.value(QLatin1String("status")).toInt() == 0)
            continue;
        const Server server = serverFrom(attributes);
        // The address reaches tunnel configurations, command lines and the kill switch.
        if (!server.ip.isEmpty() && !isHostNameOrAddress(server.ip)) {
            if (++badAddressCount <= 5)
                badAddresses.append(server.name.left(64));
            continue;
        }
        const QString reason = rejection(server, taken);
        if (!reason.isEmpty()) {
            if (++rejected <= namedRejections)
                warn(reason);
            continue;
        }
        const QStringRef cpu = attributes.value(QLatin1String("cpu"));
        if (cpu != QLatin1String("0.00"))
            taken.append(server);
        else if (notAvailable.size() < namedRejections)
            notAvailable.append(QStringLiteral("%1 (%2)").arg(shortPlaceText(server).left(64), cpu.toString()));
        else if (notAvailable.size() == namedRejections)
            notAvailable.append(QStringLiteral("..."));
    }
    if (rejected > namedRejections)
        warn(QStringLiteral("Skipped %1 more servers").arg(rejected - namedRejections));

    if (badAddressCount > 0)
        warn(QStringLiteral("Skipped %1 servers whose address is no host name or IP address: %2%3")
                 .arg(badAddressCount)
                 .arg(badAddresses.join(QStringLiteral(", ")), badAddressCount > badAddresses.size() ? QStringLiteral(", ...") : QString()));
    if (xml.hasError()) {
        warn(QStringLiteral("Cannot parse XML: ") + xml.errorString());
        return taken.servers;
    }
    if (!notAvailable.isEmpty())
        warn(QStringLiteral("Not available: %1").arg(notAvailable.join(QStringLiteral(", "))));
    return groupedByCountry(taken.servers);
}

QStringList countries(const Servers& servers)
{
    QStringList codes;
    for (const Server& server : servers) {
        const QString code = server.countryCode.toLower();
        if (!codes.contains(code))
            codes.append(code);
    }
    codes.sort();
    return codes;
}
