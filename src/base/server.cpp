/*
 * Compares, validates and names server entries, and looks servers up in a list by IP address or by
 * name; each lookup returns the first match.
 */
#include "server.h"

#include "country_names.h"
#include "dns_settings.h"

#include <QDebug>

bool Server::isValid() const
{
    // A country entry needs only a country code or an id. Any other entry is valid once one of
    // city, country code, IP, name, id or capacity is set, such as a capacity of 5 alone.
    if (isCountry)
        return !countryCode.isEmpty() || !id.isEmpty();
    return !city.isEmpty() || !countryCode.isEmpty() || !ip.isEmpty() || !name.isEmpty() || !id.isEmpty() || capacity != 0;
}

bool Server::operator==(const Server& other) const
{
    return city == other.city && countryCode == other.countryCode && favorite == other.favorite && ip == other.ip
        && name == other.name && id == other.id && capacity == other.capacity && isCountry == other.isCountry
        && useName == other.useName && reserved == other.reserved;
}

void Server::debugPrint() const
{
    qInfo().noquote() << QStringLiteral("ServerData: City: '%1', country code: '%2', favorite: %3, ip: '%4', name: '%5'")
                             .arg(city, countryCode)
                             .arg(favorite ? 1 : 0)
                             .arg(ip, name);
}

QString placeText(const Server& server)
{
    return QStringLiteral("%1, %2").arg(server.countryCode, server.city);
}

QString placeName(const Server& server)
{
    const QString country = countryName(server.countryCode);
    // When countryName() gives nothing, the raw country code is shown instead.
    return QStringLiteral("%1, %2").arg(country.isEmpty() ? server.countryCode : country, server.city);
}

QString shortPlaceText(const Server& server)
{
    return server.isCountry ? server.countryCode : placeText(server);
}

QString displayName(const Server& server)
{
    return server.useName ? server.name : countryName(server.countryCode);
}

Server serverByIp(const Servers& servers, const QString& ip)
{
    for (const Server& server : servers) {
        if (server.ip == ip)
            return server;
    }
    return Server();
}

QString nameByIp(const Servers& servers, const QString& text)
{
    // Text that isn't an IPv4 address, or an address of no valid listed server, comes back
    // unchanged.
    if (!isIpv4Address(text))
        return text;
    const Server server = serverByIp(servers, text);
    return server.isValid() ? server.name : text;
}

QString ipByName(const Servers& servers, const QString& name)
{
    for (const Server& server : servers) {
        if (server.name == name)
            return server.ip;
    }
    // An unknown name comes back as given, so the result may be a name rather than an address.
    return name;
}

QStringList ipList(const Servers& servers)
{
    QStringList list;
    list.reserve(servers.size());
    for (const Server& server : servers)
        list.append(server.ip);
    return list;
}

void registerServerTypes()
{
    // Registered by name so both types can travel through queued signal connections and QVariant.
    qRegisterMetaType<Server>("Server");
    qRegisterMetaType<Servers>("Servers");
}
