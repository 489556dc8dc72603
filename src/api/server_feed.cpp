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

// What a country code allows, looked up once per code: a large feed repeats a few dozen codes.
struct CountryCheck
{
    bool known = false;
    bool hasFlag = false;
};

class CountryChecks
{
public:
    CountryCheck operator()(const QString& code)
    {
        auto found = checked.constFind(code);
        if (found == checked.constEnd()) {
            CountryCheck check;
            check.known = !countryName(code).isEmpty();
            check.hasFlag = check.known && Utils::hasFlagResource(code);
            found = checked.insert(code, check);
        }
        return *found;
    }

private:
    QHash<QString, CountryCheck> checked;
};

// The reason a server is left out, or empty when it is taken.
QString rejection(const Server& server, const TakenServers& taken, CountryChecks& countries)
{
    const CountryCheck country = countries(server.countryCode);
    QString reason;
    if (!server.isValid())
        reason = QStringLiteral("Server '%1' is not valid, skipped");
    else if (country.known && !country.hasFlag)
        reason = QStringLiteral("Server '%1' does not have resources, skipped");
    else if (!country.known)
        reason = QStringLiteral("Server '%1' does not have valid country code, skipped");
    else if (taken.contains(server))
        reason = QStringLiteral("Server '%1' has duplicates, skipped");
    // A name from the feed may be of any length; the log gets a bounded piece.
    return reason.isEmpty() ? reason : reason.arg(server.name.left(64));
}

// A hostile feed may hold thousands of bad servers: the first ones are named, the rest counted.
constexpr int namedRejections = 20;

// Ordered by country code regardless of case, then by city; sorted in place, not copied.
Servers groupedByCountry(Servers servers)
{
    std::stable_sort(servers.begin(), servers.end(), [](const Server& a, const Server& b) {
        const int order = a.countryCode.compare(b.countryCode, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a.city < b.city;
    });
    return servers;
}

} // namespace

Servers parseServers(const QString& text)
{
    // An empty reply is no document at all, not a broken one.
    if (text.trimmed().isEmpty())
        return Servers();
    TakenServers taken;
    CountryChecks countryChecks;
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
        const QString reason = rejection(server, taken, countryChecks);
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
    return groupedByCountry(std::move(taken.servers));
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
