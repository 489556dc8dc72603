/*
 * Keeps track of the chosen server and of the location shown for the current IP address.
 * setVpnServerIp checks and stores a chosen address, then either starts an automatic connection or
 * switches a running tunnel. setSearchModeForCountry probes a country's servers through MultiPing.
 * onLastPingRequestFinished then picks the fastest server and feeds it back into setVpnServerIp.
 * IP reports pass the tag check in onCurrentLocationFor into onRequestCurrentIpAddressFinished,
 * which corrects the country, remembers the address, keeps homeLocation while disconnected and
 * replaces currentLocation.
 */
#include "vpn_core.h"

#include "adapters/protocol_support.h"
#include "api/network_api.h"
#include "base/country_names.h"
#include "base/env.h"
#include "locations/multi_ping.h"
#include "settings/general_settings.h"
#include "vpn/vpn_client.h"
#include "vpn/wireguard_credentials.h"

#include <QDebug>

namespace {

// Used as both address and country, this marker makes onRequestCurrentIpAddressFinished show the
// last known address again instead of a new one.
const QString retranslateMarker = QStringLiteral("retranslateUi");

QString locationText(const QString& name, const QString& address)
{
    // Gives "VPN location in '<name>' (<address>)" for the log.
    return QStringLiteral("%1location in '%2' (%3)").arg(QStringLiteral("VPN "), name, address);
}

} // namespace

void VpnCore::onRequestServerListFinished(const Servers& list)
{
    servers = list;
}

Server VpnCore::currentServer() const
{
    // A linear search by serverIp. When nothing matches, a default-constructed Server is returned.
    for (const Server& server : servers) {
        if (server.ip == serverIp)
            return server;
    }
    return Server();
}

void VpnCore::replaceLocation(Location*& target, const Location& source, QObject* owner)
{
    Location* old = target;
    // The new copy is parented to owner, so it is freed along with owner.
    target = new Location(source, owner);
    // QML may still hold the old one while it handles the change.
    old->deleteLater();
}

void VpnCore::showLocation(const Location& source)
{
    replaceLocation(currentLocation, source, this);
    emit currentLocationChanged(currentLocation);
}

void VpnCore::retranslate()
{
    // The marker goes straight to the handler, bypassing the tag check in onCurrentLocationFor.
    Location marker;
    marker.setAddress(retranslateMarker, retranslateMarker);
    onRequestCurrentIpAddressFinished(marker);
    protectionCheck.retranslate();
}

QString VpnCore::nextLocationTag()
{
    // Incremented before use, so the first tag is "location-1" and every request gets a distinct
    // tag.
    return QStringLiteral("location-%1").arg(++locationRequests);
}

void VpnCore::onCurrentLocationFor(const QString& tag, const Location& location)
{
    // Only the reply to the latest request, the one stored in locationTag, is used.
    if (tag != locationTag) {
        qInfo().noquote() << objectName() + QStringLiteral(": Current IP address of an earlier request, skipping");
        return;
    }
    onRequestCurrentIpAddressFinished(location);
}

void VpnCore::onRequestCurrentIpAddressFinished(const Location& reported)
{
    // A local copy with no parent, which can be corrected without touching the reported object.
    Location location(reported, nullptr);
    // While connected, the reported address should be one of the servers. That server's country
    // code replaces the one the API gave.
    if (connectionState == ConnectionState::Connected) {
        for (const Server& server : qAsConst(servers)) {
            if (server.ip != location.ip())
                continue;
            if (server.countryCode != location.countryCode()) {
                qWarning().noquote() << objectName()
                        + QStringLiteral(": Broken API, fixed countryCode '%1' -> '%2'").arg(location.countryCode(), server.countryCode);
                location.setAddress(server.ip, server.countryCode);
            }
            break;
        }
    }
    // A retranslation replays the last stored address and country.
    if (location.ip() == retranslateMarker)
        location.setAddress(lastAddress, lastCountryCode);

    // An incomplete answer stores nothing and is retried after 20 seconds through currentIpTimer.
    if (location.ip().isEmpty() || location.countryCode().isEmpty()) {
        qInfo().noquote() << objectName() + QStringLiteral(": Requesting new ip address");
        currentIpTimer.start(20000);
        return;
    }
    lastAddress = location.ip();
    lastCountryCode = location.countryCode();
    // During a transition the address is remembered but not shown, since it belongs to neither
    // state.
    if (connectionState == ConnectionState::Connecting || connectionState == ConnectionState::Disconnecting) {
        qInfo().noquote() << objectName() + QStringLiteral(": Request current IP address finished, skipping");
        return;
    }
    // While disconnected, the address is the home address. The pointer check skips copying
    // homeLocation onto itself when it is the one passed in.
    if (connectionState == ConnectionState::Disconnected && &reported != homeLocation)
        replaceLocation(homeLocation, location, this);
    showLocation(location);
    currentIpInfoText = tr("Your current IP");
    emit currentIpInfoTextChanged(currentIpInfoText);
}

QString VpnCore::bestStringForCountry(const QString& contryCode) const
{
    if (contryCode.isEmpty())
        return QString();
    // The country by name where it is known: a code means little to most users.
    const QString name = countryName(contryCode);
    // When no name is known the upper-cased code is used. For example, "de" becomes "Best in DE".
    return tr("Best in") + QLatin1Char(' ') + (name.isEmpty() ? contryCode.toUpper() : name);
}

void VpnCore::updateFavorite(const QString& serverId, bool set)
{
    settings->setFavorite(nameByIp(servers, serverId), set);
}

void VpnCore::setVpnServerIp(const QString& ip, const QString& locationName, const QString& country)
{
    // From the server feed: the address reaches tunnel configurations and the kill switch.
    if (!VpnClient::isUsableServerAddress(ip)) {
        // The earlier choice stays: a bad entry must not leave the user without a server.
        qWarning().noquote() << objectName() + QStringLiteral(": Refused a server address that is no host name or IP address");
        return;
    }
    qInfo().noquote() << objectName() + QStringLiteral(": Set %1").arg(locationText(locationName, ip));
    // An explicit server ends any country search. A late probe result then fails the countrySearch
    // check and is dropped.
    serverIp = ip;
    countrySearch.clear();
    searchCountry.clear();
    settings->saveCurrentServerId(nameByIp(servers, country.isEmpty() ? ip : country));

    // With autoConnect set, the switching of a running tunnel below is skipped.
    if (autoConnect) {
        if (!Environment::classicView())
            return;
        // Only a fixed WireGuard choice needs account data before it can connect.
        const bool wireGuard = !settings->automaticProtocol() && settings->networkProtocol() == NetworkProtocol::WireGuard;
        if (wireGuard && ProtocolSupportSet::instance().wireGuardSupported() && !WireGuardCredentials::isPresent()) {
            qInfo().noquote() << objectName() + QStringLiteral(": Auto connection enabled, but account data is not ready yet");
            // The static counter spans every call, so at most three account requests go out per
            // process. onApiRequestWireGuardAccountFinished resumes the connection once the data
            // is stored.
            static int accountRequests = 0;
            if (accountRequests < 3 && networkApi) {
                ++accountRequests;
                networkApi->requestWireGuardAccount(settings->userName(), settings->password());
            }
            return;
        }
        startAutoConnection();
        return;
    }
    // While a tunnel is up or a reconnect is pending, the new location is named as the switch
    // target.
    if (connectionState != ConnectionState::Disconnected || reconnectTimer.isActive()) {
        setSwitchTarget(locationName);
    }
    if (connectionState != ConnectionState::Disconnected) {
        // The flag reconnects to the new server after the disconnect. If a disconnect is already
        // under way, only the flag is needed.
        reconnectAfterDisconnect = true;
        if (connectionState != ConnectionState::Disconnecting)
            stopTunnel();
    }
}

void VpnCore::setSearchModeForCountry(const QString& contryCode)
{
    if (contryCode.isEmpty())
        return;
    // Until the probes pick a server, no server address is chosen.
    serverIp.clear();
    searchCountry = contryCode;
    qInfo().noquote() << objectName() + QStringLiteral(": Set search mode for country: '%1'").arg(countryName(contryCode));

    Servers matching;
    for (const Server& server : qAsConst(servers)) {
        if (server.countryCode.toLower() == contryCode.toLower())
            matching.append(server);
    }
    // A single match is chosen directly, with no probing.
    if (matching.count() == 1) {
        const Server& only = matching.first();
        qInfo().noquote() << objectName() + QStringLiteral(": Only one server available, %1").arg(locationText(displayName(only), only.ip));
        searchCountry.clear();
        setVpnServerIp(only.ip, displayName(only), only.countryCode);
        return;
    }
    auto* ping = new MultiPing(this);
    // Marks this probe run as the current one. The results of earlier runs are ignored and their
    // objects deleted.
    countrySearch = ping;
    connect(ping, &MultiPing::lastRequestFinished, this, &VpnCore::onLastPingRequestFinished);
    const QStringList addresses = ipList(matching);
    // No address to probe, for example a country with no servers in the list. serverIp then stays
    // empty.
    if (addresses.isEmpty()) {
        qWarning().noquote() << objectName() + QStringLiteral(": Something wrong..");
        ping->deleteLater();
        return;
    }
    ping->sendRequest(addresses);
}

void VpnCore::onLastPingRequestFinished(const QStringList& data)
{
    QObject* ping = sender();
    if (ping && ping != countrySearch) {
        qInfo().noquote() << objectName() + QStringLiteral(": Ignored the probes of a country search that was replaced");
        ping->deleteLater();
        return;
    }
    // "<address>:<ms>" in the order the probes ended: a probe that failed at once comes first,
    // so the nearest is the lowest time, and a failed one (recorded far above) only if all failed.
    Server nearest;
    uint nearestTime = 0;
    for (const QString& entry : data) {
        const int colon = entry.lastIndexOf(QLatin1Char(':'));
        bool valid = false;
        const uint time = entry.mid(colon + 1).toUInt(&valid);
        const QString address = entry.left(colon);
        const Server server = serverByIp(servers, address);
        // Skips entries with no number, with nothing before the colon, or with an address that
        // serverByIp does not return exactly.
        if (!valid || colon <= 0 || server.ip.isEmpty() || server.ip != address)
            continue;
        // The first valid entry is taken, and later ones only if strictly faster. For example,
        // "a:40" then "b:25" selects b.
        if (nearest.ip.isEmpty() || time < nearestTime) {
            nearest = server;
            nearestTime = time;
        }
    }
    if (!nearest.ip.isEmpty()) {
        qInfo().noquote() << objectName() + QStringLiteral(": From ping, selected %1").arg(locationText(displayName(nearest), nearest.ip));
        setVpnServerIp(nearest.ip, displayName(nearest), nearest.countryCode);
    }
    // If no entry matched, no server is set and serverIp stays empty.
    if (QObject* ping = sender())
        ping->deleteLater();
}

void VpnCore::onApiRequestWireGuardAccountFinished(const WireGuardAccount& wireGuardAccount)
{
    // An invalid account is neither stored nor used to connect.
    if (!wireGuardAccount.isValid()) {
        qWarning().noquote() << objectName() + QStringLiteral(": Account is not valid");
        return;
    }
    WireGuardCredentials::store(wireGuardAccount);
    qInfo().noquote() << objectName() + QStringLiteral(": Account data: OK");
    // Resumes the automatic connection that setVpnServerIp put off while account data was missing.
    if (autoConnect && !serverIp.isEmpty() && Environment::classicView())
        startAutoConnection();
}
