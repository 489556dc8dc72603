/*
 * Builds the rows of a server list for QML and answers their roles. createServerList stores the
 * feed, marks favourites, indexes each country's servers and makes the top rows by list type:
 * every server for the nearest list, one row per country for the full list, two headers for the
 * recent list. The old rows go and the new ones arrive through the model's removal and insertion
 * signals, and then the current choice is resolved and announced. allItems and nameOrder keep the
 * top rows for later expanding, searching and reordering, while data reads each role from the row,
 * the latency table and the country index.
 */
#include "server_list_model.h"

#include "announced_choice.h"
#include "base/country_names.h"

#include "flag_resource.h"
#include "base/env.h"
#include "base/utils.h"
#include "settings/general_settings.h"

#include <QDebug>
#include <QMap>
#include <QUuid>

const QString ServerListModel::searchId = QStringLiteral("<search>");
// Header rows carry these ids in their country code; rowOfHeader and flagSource recognise headers
// by them.
const QString ServerListModel::favoritesHeaderId = QStringLiteral("*1");
const QString ServerListModel::recentsHeaderId = QStringLiteral("*2");

namespace {

QString objectNameFor(ServerListModel::Type type)
{
    switch (type) {
    case ServerListModel::Recommended:
        return QStringLiteral("RecomendedServersModel");
    case ServerListModel::Full:
        return QStringLiteral("ServerListModel");
    case ServerListModel::Recent:
        return QStringLiteral("RecentServersModel");
    }
    return QStringLiteral("ServerListModel");
}

Server countryRow(const QString& code, const QString& displayName)
{
    // A fresh UUID on every call, so the same country gets a new id after each rebuild.
    Server row;
    row.isCountry = true;
    row.countryCode = code;
    row.id = QUuid::createUuid().toString();
    // Only header rows pass a name; useName then makes isHeader and the ServiceHeader role treat
    // the row as a header.
    if (!displayName.isEmpty()) {
        row.name = displayName;
        row.useName = true;
    }
    return row;
}

// The favourites hold server names; country codes and addresses are honoured as well.
void markFavorites(Servers& list, const QStringList& favorites)
{
    for (Server& server : list) {
        bool favorite = false;
        for (const QString& entry : favorites) {
            if (entry.isEmpty())
                continue;
            if (server.isCountry)
                favorite = entry.size() == 2 && entry.compare(server.countryCode, Qt::CaseInsensitive) == 0;
            else
                favorite = entry == server.name || entry == server.ip;
            // The loop assigns rather than combines, so without this stop a later entry would
            // clear the mark again.
            if (favorite)
                break;
        }
        server.favorite = favorite;
    }
}

} // namespace

ServerListModel::ServerListModel(Type type, QObject* parent, AnnouncedChoice* announcements)
    : QAbstractListModel(parent)
    , listType(type)
    , announcements(announcements ? announcements : &AnnouncedChoice::processWide())
{
    setObjectName(objectNameFor(type));
    connect(Env::instance(), &Env::languageChanged, this, &ServerListModel::onLanguageChanged);
}

int ServerListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : items.size();
}

QVariant ServerListModel::data(const QModelIndex& index, int role) const
{
    const int row = index.row();
    if (row < 0 || row >= items.size())
        return QStringLiteral("0");
    const Server& server = items.at(row);
    switch (role) {
    case Id:
        return server.id;
    case CountryServer:
        return replacing || server.isCountry;
    case Country:
        return server.countryCode.toLower();
    case CountryName:
        return displayName(server);
    case City:
        return server.city;
    case Name:
        return server.name;
    case Favorite:
        return server.favorite;
    case ServiceHeader:
        return server.useName;
    case ServiceItem:
        // True for the recent list's server rows, false for its two headers and for every row of
        // the other lists.
        return listType == Recent && !isHeader(server);
    case CountryFlagSource:
        return flagSource(server);
    case Latency:
        return latencyOf(server);
    case SearchField:
        return QStringLiteral("%1:%2:%3:%4").arg(displayName(server), server.city, server.name, server.ip).toLower();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> ServerListModel::roleNames() const
{
    return {{Id, "Id"},
            {CountryServer, "CountryServer"},
            {Country, "Country"},
            {CountryName, "CountryName"},
            {Latency, "Latency"},
            {City, "City"},
            {Name, "Name"},
            {Favorite, "Favorite"},
            {ServiceHeader, "ServiceHeader"},
            {ServiceItem, "ServiceItem"},
            {CountryFlagSource, "CountryFlagSource"},
            {SearchField, "SearchField"}};
}

bool ServerListModel::removeRows(int row, int count, const QModelIndex& parent)
{
    // Rejects any range that runs past the end: with 5 rows, row 3 and count 3 fail because 3 > 5
    // - 3.
    if (parent.isValid() || items.isEmpty() || count < 1 || row < 0 || row >= items.size() || count > items.size() - row)
        return false;
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    items.erase(items.begin() + row, items.begin() + row + count);
    endRemoveRows();
    return true;
}

void ServerListModel::createServerList(const Servers& serverList, bool notify)
{
    const GeneralSettings* settings = GeneralSettings::instance();
    servers = serverList;
    markFavorites(servers, settings->favorites());
    indexCountries();
    Servers rows = buildRows();
    // The nearest list's rows are copies of servers, which are already marked.
    if (listType != Recommended)
        markFavorites(rows, settings->favorites());

    // The old rows go first, so the insertion below always starts from an empty list.
    removeItems(0, items.size());
    // The rebuilt headers and countries start collapsed.
    favoritesExpanded = false;
    recentsExpanded = false;
    insertItems(0, rows);

    const QString saved = settings->currentServerId();
    QString choice = saved;
    // Only while nothing has been announced: the nearest list with no saved choice takes its first
    // row, so one server is chosen from the start.
    if (!announced && listType == Recommended && saved.isEmpty() && !items.isEmpty()) {
        choice = items.first().id;
        qInfo().noquote() << objectName() + QStringLiteral(": Default location not set, switching to the nearest server");
    }
    updateCurrentServer(choice, notify);
    emit isEmptyChanged(!items.isEmpty());
    updateFavoritesPresent();
    // A saved choice that is no known country gets its address sent once from the full list, even
    // when announce sent nothing.
    if (listType == Full && !announced && !saved.isEmpty() && !isKnownCountry(saved))
        forceAnnounceSavedServer(saved);
    // Snapshots of the top rows in feed order; reorder and search rebuild the shown rows from
    // them.
    allItems = items;
    nameOrder = allItems;
    if (sortedByLatency && listType == Full)
        reorder();
    // A new feed during a search shows what matches in it.
    if (!searchPhrase.isEmpty())
        showRows(topRowsWith(true, searchPhrase), true);
}

void ServerListModel::indexCountries()
{
    countryMembers.clear();
    // Keys are lower case, so servers coded "DE" and "de" land in one entry of server indices.
    for (int i = 0; i < servers.size(); ++i)
        countryMembers[servers.at(i).countryCode.toLower()].append(i);
}

void ServerListModel::setServerList(const Servers& serverList)
{
    replacing = true;
    removeItems(0, items.size());
    createServerList(serverList, true);
}

void ServerListModel::createRecentServerList(const Servers& serverList)
{
    if (listType != Recent) {
        qWarning().noquote() << objectName() + QStringLiteral(": Only the recent servers model keeps recent servers");
        return;
    }
    Servers rest;
    for (const Server& server : serverList) {
        // Country rows in the feed are dropped; the recent list shows its servers under its own
        // two headers.
        if (!server.isCountry)
            rest.append(server);
    }
    createServerList(rest, true);
}

Servers ServerListModel::buildRows() const
{
    Servers rows;
    switch (listType) {
    case Recommended:
        rows = servers;
        break;
    case Full: {
        // By name, so that "DE" and "de" make one country.
        QMap<QString, QString> codesByName;
        for (const Server& server : servers)
            codesByName.insert(countryName(server.countryCode), server.countryCode.toLower());
        for (const QString& code : qAsConst(codesByName))
            rows.append(countryRow(code, QString()));
        break;
    }
    case Recent:
        // The recent list starts with only its two headers; their servers appear when a header
        // opens.
        rows.append(countryRow(favoritesHeaderId, tr("Favorite Servers")));
        rows.append(countryRow(recentsHeaderId, tr("Recent Servers")));
        break;
    }
    return rows;
}

void ServerListModel::insertItems(int row, const Servers& rows)
{
    if (rows.isEmpty())
        return;
    beginInsertRows(QModelIndex(), row, row + rows.size() - 1);
    // One pass: inserting one at a time moves the rest of the list for each row.
    items = items.mid(0, row) + rows + items.mid(row);
    endInsertRows();
}

void ServerListModel::removeItems(int row, int count)
{
    // removeRows rejects a count below 1, so an empty range is skipped before it is called.
    if (count > 0)
        removeRows(row, count);
}

void ServerListModel::refreshRows()
{
    if (!items.isEmpty())
        emit dataChanged(index(0), index(items.size() - 1));
}

int ServerListModel::rowOfId(const QString& id) const
{
    for (int row = 0; row < items.size(); ++row) {
        if (items.at(row).id == id)
            return row;
    }
    return -1;
}

int ServerListModel::rowOfHeader(const QString& headerId) const
{
    for (int row = 0; row < items.size(); ++row) {
        if (items.at(row).countryCode == headerId)
            return row;
    }
    return -1;
}

bool ServerListModel::isHeader(const Server& row) const
{
    return listType == Recent && row.isCountry && row.useName;
}

QString ServerListModel::flagSource(const Server& row) const
{
    // The header codes are no countries; asking for their flag would only log a miss.
    if (row.countryCode == favoritesHeaderId || row.countryCode == recentsHeaderId)
        return Utils::unknownFlagResource();
    return Utils::flagResourceFor(row.countryCode);
}

void ServerListModel::onLanguageChanged()
{
    // Country names come in the language shown: every row says its name again, in one change.
    if (!items.isEmpty())
        emit dataChanged(index(0), index(items.size() - 1), {CountryName, SearchField});
    if (listType != Recent)
        return;
    // The saved top rows are renamed as well, so rows rebuilt from them later carry the new names.
    for (Server& top : allItems) {
        if (top.countryCode == favoritesHeaderId)
            top.name = tr("Favorite Servers");
        else if (top.countryCode == recentsHeaderId)
            top.name = tr("Recent Servers");
    }
    for (int row = 0; row < items.size(); ++row) {
        Server& item = items[row];
        if (item.countryCode == favoritesHeaderId)
            item.name = tr("Favorite Servers");
        else if (item.countryCode == recentsHeaderId)
            item.name = tr("Recent Servers");
        else
            continue;
        // Only the header rows changed here, so each one is signalled alone.
        emit dataChanged(index(row), index(row));
    }
}
