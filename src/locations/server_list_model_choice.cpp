// The user's current choice in a server list and its announcement to the rest of the client.
#include "server_list_model.h"

#include "announced_choice.h"
#include "base/country_names.h"

#include "flag_resource.h"
#include "base/dns_settings.h"
#include "base/utils.h"
#include "settings/general_settings.h"

#include <QDebug>

namespace {

// Only digits and at least one of them: "12" is an index, while "" and "-1" are not.
bool isIndex(const QString& text)
{
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return !text.isEmpty();
}

} // namespace

void ServerListModel::updateCurrentServer(const QString& serverId, bool notify)
{
    // An empty id leaves the current choice untouched and announces nothing.
    if (serverId.isEmpty())
        return;
    // An address stands for its server as it is: going through the server's name would pick
    // another server of the same name.
    if (isIpv4Address(serverId)) {
        current = serverId;
    } else if (isIndex(serverId)) {
        bool valid = false;
        const int index = serverId.toInt(&valid);
        // An index past the feed, or digits too long for an int such as "99999999999", falls back
        // to the first row's id.
        if (valid && index < servers.size())
            current = servers.at(index).ip;
        else if (!items.isEmpty())
            current = items.first().id;
        else
            return;
    } else if (isCountrySearch(serverId)) {
        const Server* row = countryRowFor(serverId);
        if (!row)
            return;
        // A country choice is a search: current becomes the search marker and the pages get the
        // country code and its flag.
        current = searchId;
        emit searchCountry(row->countryCode, Utils::flagResourceFor(row->countryCode));
    } else if (items.isEmpty()) {
        return;
    } else if (GeneralSettings::isUsableServerId(serverId)) {
        current = addressFor(serverId);
    } else {
        current = items.first().id;
    }
    announce(notify);
}

bool ServerListModel::isCountrySearch(const QString& text) const
{
    // Any two-character text counts as a country search; countryRowFor then decides whether a row
    // matches.
    if (text.size() == 2)
        return true;
    for (const Server& row : items) {
        if (row.isCountry && !isHeader(row) && row.id == text)
            return true;
    }
    return text.size() > 2 && !countryCodesByNameStart(text).isEmpty();
}

const Server* ServerListModel::countryRowFor(const QString& text) const
{
    // Names are matched only for text longer than two characters, so a two-letter code is never
    // read as the start of a name.
    const QStringList named = text.size() > 2 ? countryCodesByNameStart(text) : QStringList();
    const Server* byCode = nullptr;
    const Server* byName = nullptr;
    for (const Server& row : items) {
        if (isHeader(row))
            continue;
        if (row.id == text)
            return &row;
        if (!byCode && row.countryCode.compare(text, Qt::CaseInsensitive) == 0)
            byCode = &row;
        if (!byName && named.contains(row.countryCode.toLower()))
            byName = &row;
    }
    // An exact row id wins at once; otherwise the first row matching the code comes before the
    // first matching a name.
    return byCode ? byCode : byName;
}

QString ServerListModel::addressFor(const QString& name) const
{
    // A server the rows do not show yet (a country still collapsed) is found in the full list.
    const QString shown = ipByName(items, name);
    // A result equal to the name itself counts as not found, and the full feed is searched next.
    return shown != name ? shown : ipByName(servers, name);
}

const Server* ServerListModel::currentRecord() const
{
    // Shown rows come first because country and header rows exist only there, not in the feed.
    for (const Server& row : items) {
        if (row.id == current)
            return &row;
    }
    for (const Server& server : servers) {
        if (server.id == current)
            return &server;
    }
    return nullptr;
}

QString ServerListModel::locationText() const
{
    if (current == searchId)
        return tr("Search");
    const Server* record = currentRecord();
    return record ? placeName(*record) : tr("Not selected");
}

QString ServerListModel::locationImageSource() const
{
    const Server* record = currentRecord();
    return record ? flagSource(*record) : QString();
}

QString ServerListModel::serverIp() const
{
    const Server* record = currentRecord();
    return record ? record->ip : QString();
}

void ServerListModel::announce(bool notify)
{
    const QString ip = serverIp();
    // With notify false, or with no address resolved, nothing is sent and the shared record keeps
    // its old values.
    if (ip.isEmpty() || !notify)
        return;
    const QString text = locationText();
    // Each value is compared with the shared record, so models that share it send only real
    // changes.
    if (text != announcements->locationText) {
        announcements->locationText = text;
        emit locationTextChanged(text);
    }
    const QString image = locationImageSource();
    if (image != announcements->locationImageSource) {
        announcements->locationImageSource = image;
        emit locationImageSourceChanged(image);
    }
    if (ip != announcements->serverIp) {
        announcements->serverIp = ip;
        emit serverIpChanged(ip);
        // Set only when a new address goes out, which ends the first-time defaults in
        // createServerList.
        announced = true;
    }
}

void ServerListModel::forceAnnounceSavedServer(const QString& saved)
{
    qInfo().noquote() << objectName() + QStringLiteral(": Force emit notification: %1").arg(saved);
    // The saved choice is mostly a server name; what goes out is always an address.
    const QString address = isIpv4Address(saved) ? saved : ipByName(servers, saved);
    if (isIpv4Address(address))
        emit serverIpChanged(address);
    else
        qWarning().noquote() << objectName() + QStringLiteral(": Saved server '%1' is not in the server list").arg(saved);
}
