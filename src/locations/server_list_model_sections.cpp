// Expanding countries and headers, favourites and recent servers, the delegates' row helpers.
#include "server_list_model.h"

#include "base/country_names.h"
#include "base/dns_settings.h"
#include "settings/general_settings.h"

#include <QDebug>
#include <QSet>

#include <algorithm>

namespace {

// country: the row's country as the list names it, asked once for all its servers.
bool matchesPhrase(const Server& row, const QString& phrase, const QString& country)
{
    // A row that shows its own name is matched on that name, any other row on the given country;
    // city and name match either way. Example: a row without its own name under a country named
    // "Germany" matches "ger" through the country even though its city is "Berlin".
    return (row.useName ? row.name : country).contains(phrase, Qt::CaseInsensitive) || row.city.contains(phrase, Qt::CaseInsensitive)
        || row.name.contains(phrase, Qt::CaseInsensitive);
}

// The country's name is looked up only for a row that shows it; for a row with its own name the
// third argument is never read.
bool matchesPhrase(const Server& row, const QString& phrase)
{
    return matchesPhrase(row, phrase, row.useName ? QString() : countryName(row.countryCode));
}

} // namespace

// Opens or closes the section under one country or header row in place. Opening inserts the
// children that match the current search right below the row; closing removes the rows after it up
// to the next country row. The two headers keep their open state in flags, since an open header
// may show no rows; a country counts as open when rows follow it.
void ServerListModel::expandCurrentItem(const QString& serverId, bool expand)
{
    if (listType == Recommended) {
        qWarning().noquote() << objectName() + QStringLiteral(": This model can't be expanded!");
        return;
    }
    const int row = rowOfId(serverId);
    if (row < 0) {
        qWarning().noquote() << objectName()
                + QStringLiteral(": Can't find server '%1' for expandable operation: %2").arg(serverId).arg(expand ? 1 : 0);
        return;
    }
    // Copied, because inserting or removing rows below changes the list the row was read from.
    const Server parent = items.at(row);
    const bool favoritesHeader = isHeader(parent) && parent.countryCode == favoritesHeaderId;
    const bool recentsHeader = isHeader(parent) && parent.countryCode == recentsHeaderId;
    // A header already in the asked state is left alone; a country has no flag, so the count of
    // rows below it decides.
    if ((favoritesHeader && favoritesExpanded == expand) || (recentsHeader && recentsExpanded == expand))
        return;
    // The rows between this one and the next country row; for an open country these are its
    // visible children.
    const int shown = sectionSize(row);
    if (expand) {
        if (shown > 0)
            return;
        Servers children;
        appendChildrenMatching(parent, searchPhrase, &children);
        // With nothing matching, the row stays closed, nothing is signalled and a header's flag is
        // not set, so a later call tries again.
        if (children.isEmpty()) {
            qInfo().noquote() << objectName()
                    + QStringLiteral(": Can't find servers for expandable operation, list is empty for server '%1'").arg(serverId);
            return;
        }
        insertItems(row + 1, children);
    } else {
        // A header collapses even when its servers have gone meanwhile, so that it can open again.
        if (shown == 0 && !favoritesHeader && !recentsHeader)
            return;
        removeItems(row + 1, shown);
    }
    if (favoritesHeader)
        favoritesExpanded = expand;
    if (recentsHeader)
        recentsExpanded = expand;
    refreshRows();
    emit expandableStateChanged(serverId, expand);
}

void ServerListModel::expandAll()
{
    if (listType == Recommended)
        return;
    // Rebuilt from the top rows with each section filled with its matching children; headers count
    // as open even when they have nothing to show.
    showRows(topRowsWith(true, searchPhrase), true);
}

void ServerListModel::collapseAll()
{
    if (listType == Recommended)
        return;
    // Rebuilt with no children at all; during a search a country then stays only if its own row
    // matches the phrase.
    showRows(topRowsWith(false, searchPhrase), false);
}

void ServerListModel::search(const QString& phrase)
{
    if (listType == Recommended)
        return;
    // Whitespace is trimmed and runs of it collapsed, so "  new   york " and "new york" are one
    // search and the second call does nothing.
    const QString simplified = phrase.simplified();
    if (simplified == searchPhrase)
        return;
    searchPhrase = simplified;
    // A phrase opens every section that has a match; clearing the phrase closes them all.
    showRows(topRowsWith(!searchPhrase.isEmpty(), searchPhrase), !searchPhrase.isEmpty());
}

Servers ServerListModel::topRowsWith(bool expand, const QString& phrase) const
{
    Servers rows;
    for (const Server& top : qAsConst(allItems)) {
        rows.append(top);
        const int before = rows.size();
        if (expand)
            appendChildrenMatching(top, phrase, &rows);
        // In a search, a country or plain row with no matching child is dropped unless it matches
        // itself; headers always stay. Without a phrase nothing is dropped.
        if (!phrase.isEmpty() && !isHeader(top) && rows.size() == before && !matchesPhrase(top, phrase))
            rows.removeLast();
    }
    return rows;
}

void ServerListModel::showRows(const Servers& rows, bool expanded)
{
    // Each country or header row's open state before the change, by id; a row that is new reads as
    // closed when compared afterwards.
    QHash<QString, bool> wasOpen;
    for (int row = 0; row < items.size(); ++row) {
        const Server& top = items.at(row);
        if (top.isCountry)
            wasOpen.insert(top.id, isHeader(top) ? (top.countryCode == favoritesHeaderId ? favoritesExpanded : recentsExpanded) : sectionSize(row) > 0);
    }
    replaceRows(rows);
    // Both flags are rebuilt from the rows now shown, so a header that left the list no longer
    // counts as open.
    favoritesExpanded = false;
    recentsExpanded = false;
    for (int row = 0; row < items.size(); ++row) {
        const Server& top = items.at(row);
        if (!top.isCountry)
            continue;
        // An open header may have nothing to show yet; what arrives later goes under it.
        const bool open = isHeader(top) ? expanded : sectionSize(row) > 0;
        if (top.countryCode == favoritesHeaderId)
            favoritesExpanded = open;
        if (top.countryCode == recentsHeaderId)
            recentsExpanded = open;
        // Only rows whose state changed are signalled: a new closed row sends nothing, a new open
        // one sends true.
        if (wasOpen.value(top.id) != open)
            emit expandableStateChanged(top.id, open);
    }
}

// Rows that stay keep their order in a search: the change is told as removals and insertions, so
// a view keeps the delegates of the rows that stay and reuses the others. Anything else (a new
// order, a row twice) is told as a reset.
void ServerListModel::replaceRows(const Servers& rows)
{
    QSet<QString> wanted;
    for (const Server& row : rows)
        wanted.insert(row.id);
    QStringList kept;
    QSet<QString> keptIds;
    for (const Server& row : qAsConst(items)) {
        if (wanted.contains(row.id)) {
            kept.append(row.id);
            keptIds.insert(row.id);
        }
    }
    QStringList keptInNewOrder;
    for (const Server& row : rows) {
        if (keptIds.contains(row.id))
            keptInNewOrder.append(row.id);
    }
    // Example: old A B C and new B A give kept A B but B A in the new order, so a reset; old A X B
    // and new A Y Z B keep A and B in order and go on.
    if (wanted.size() != rows.size() || keptIds.size() != kept.size() || kept != keptInNewOrder) {
        beginResetModel();
        items = rows;
        endResetModel();
        return;
    }
    // Each run of unwanted rows is removed in one step, from the end backwards, so the indexes
    // still to be checked do not move; afterwards only the kept rows remain, in their order.
    for (int last = items.size() - 1; last >= 0;) {
        if (wanted.contains(items.at(last).id)) {
            --last;
            continue;
        }
        int first = last;
        while (first > 0 && !wanted.contains(items.at(first - 1).id))
            --first;
        beginRemoveRows(QModelIndex(), first, last);
        items.erase(items.begin() + first, items.begin() + last + 1);
        endRemoveRows();
        last = first - 1;
    }
    // Before each step the first rows already equal the new ones up to first and the rest are the
    // remaining kept rows, so a kept row sits at its index and only takes its new value, while a
    // run of new rows is inserted there. Example: A B becomes A Y Z B by inserting Y and Z at 1
    // and 2.
    for (int first = 0; first < rows.size();) {
        if (keptIds.contains(rows.at(first).id)) {
            items[first] = rows.at(first);
            ++first;
            continue;
        }
        int end = first;
        while (end < rows.size() && !keptIds.contains(rows.at(end).id))
            ++end;
        beginInsertRows(QModelIndex(), first, end - 1);
        for (int row = first; row < end; ++row)
            items.insert(row, rows.at(row));
        endInsertRows();
        first = end;
    }
    // A row that stays may show something new (a latency, its open state).
    if (!items.isEmpty())
        emit dataChanged(index(0), index(items.size() - 1));
}

// Counts the non-country rows after a country or header row up to the next country row; 0 for any
// other or out-of-range row. Example: rows C, s, s, D give 2 for row 0.
int ServerListModel::sectionSize(int row) const
{
    if (row < 0 || row >= items.size() || !items.at(row).isCountry)
        return 0;
    int next = row + 1;
    while (next < items.size() && !items.at(next).isCountry)
        ++next;
    return next - row - 1;
}

// A header other than the recent one lists the favourite servers in the servers' order; a country
// lists its members, looked up by lower-case code and sorted by latency when asked.
Servers ServerListModel::childrenOf(const Server& row) const
{
    Servers children;
    if (!row.isCountry)
        return children;
    if (isHeader(row)) {
        if (row.countryCode == recentsHeaderId)
            return GeneralSettings::instance()->recentServers(servers);
        for (const Server& server : servers) {
            if (server.favorite)
                children.append(server);
        }
        return children;
    }
    for (int member : countryMembers.value(row.countryCode.toLower()))
        children.append(servers.at(member));
    sortByLatencyIfAsked(children);
    return children;
}

void ServerListModel::appendChildrenMatching(const Server& row, const QString& phrase, Servers* out) const
{
    if (phrase.isEmpty() || isHeader(row) || !row.isCountry) {
        const Servers children = childrenOf(row);
        for (const Server& child : children) {
            if (phrase.isEmpty() || matchesPhrase(child, phrase))
                out->append(child);
        }
        return;
    }
    // The country's name is the same for each of its servers: asked once.
    const QString country = countryName(row.countryCode);
    const bool countryMatches = country.contains(phrase, Qt::CaseInsensitive);
    const int first = out->size();
    for (int member : countryMembers.value(row.countryCode.toLower())) {
        const Server& server = servers.at(member);
        // A row that shows the country's name is taken as soon as the country matches, without
        // calling matchesPhrase.
        if ((countryMatches && !server.useName) || matchesPhrase(server, phrase, country))
            out->append(server);
    }
    // Only the part appended here is sorted and written back in place, so rows before first keep
    // their order.
    if (sortedByLatency) {
        Servers found = out->mid(first);
        sortByLatencyIfAsked(found);
        std::copy(found.cbegin(), found.cend(), out->begin() + first);
    }
}

// Marks every copy of the server among the servers and the shown rows, since one server can appear
// both under its country and under a header; only the recent list then changes its favourites
// section.
void ServerListModel::setFavorite(const QString& serverId, bool set)
{
    if (!isIpv4Address(serverId)) {
        qWarning().noquote() << objectName() + QStringLiteral(": Favourites are marked by server address, not '%1'").arg(serverId);
        return;
    }
    for (Server& server : servers) {
        if (server.ip == serverId)
            server.favorite = set;
    }
    for (Server& item : items) {
        if (item.ip == serverId)
            item.favorite = set;
    }
    refreshRows();
    updateFavoritesPresent();

    if (listType != Recent)
        return;
    const int header = rowOfHeader(favoritesHeaderId);
    if (header < 0)
        return;
    // A new favourite under a closed header would look as if the star did nothing.
    if (!favoritesExpanded) {
        // A copy: opening the section replaces the rows the id would be read from.
        const QString headerId = items.at(header).id;
        if (set)
            expandCurrentItem(headerId, true);
        return;
    }
    int shown = -1;
    const int last = header + sectionSize(header);
    for (int row = header + 1; row <= last; ++row) {
        if (items.at(row).ip == serverId)
            shown = row;
    }
    if (!set) {
        if (shown >= 0)
            removeItems(shown, 1);
        return;
    }
    if (shown >= 0)
        return;
    // Taken from the servers by address; a new favourite goes first in the open section.
    const Server server = serverByIp(servers, serverId);
    if (server.isValid())
        insertItems(header + 1, {server});
    else
        qInfo().noquote() << objectName() + QStringLiteral(": Can't find server with IP '%1'").arg(serverId);
}

void ServerListModel::updateFavoritesPresent()
{
    const bool present = std::any_of(servers.cbegin(), servers.cend(), [](const Server& server) { return server.favorite; });
    if (present == favoritesPresent)
        return;
    favoritesPresent = present;
    emit hasFavoritesChanged(present);
}

// The saved list is read against the current servers, extended and saved, then the section is
// rebuilt in its current open state.
void ServerListModel::appendRecentServer(const Server& server)
{
    if (listType != Recent) {
        qWarning().noquote() << objectName() + QStringLiteral(": Only the recent servers model keeps recent servers");
        return;
    }
    GeneralSettings* settings = GeneralSettings::instance();
    Servers recent = settings->recentServers(servers);
    recent.append(server);
    settings->saveRecentServers(recent);
    refreshRecents(recentsExpanded);
}

void ServerListModel::refreshRecents(bool expand)
{
    recentsExpanded = expand;
    const int header = rowOfHeader(recentsHeaderId);
    if (header < 0) {
        qInfo().noquote() << objectName() + QStringLiteral(": Can't find parent item!");
    } else if (expand) {
        // Every row from below the header to the end of the list is replaced, so this section is
        // taken to be the last one; a closed section is not touched.
        removeItems(header + 1, items.size() - header - 1);
        insertItems(header + 1, GeneralSettings::instance()->recentServers(servers));
    }
    refreshRows();
}

// Country and header rows show the country name, any other row its city; the recommended list
// always shows the city.
QString ServerListModel::attrBasicLabelText(int indexOfThisDelegate) const
{
    const QModelIndex row = index(indexOfThisDelegate);
    if (listType != Recommended && data(row, CountryServer).toBool())
        return data(row, CountryName).toString();
    return data(row, City).toString();
}

QString ServerListModel::attrCountryFlagSource(int indexOfThisDelegate) const
{
    return data(index(indexOfThisDelegate), CountryFlagSource).toString();
}

bool ServerListModel::attrExpandable(int indexOfThisDelegate) const
{
    // Only a country or a header has anything to expand into.
    return listType != Recommended && indexOfThisDelegate >= 0 && indexOfThisDelegate < items.size()
        && items.at(indexOfThisDelegate).isCountry;
}

bool ServerListModel::attrFavoriteIconVisible(int indexOfThisDelegate) const
{
    return listType != Recommended && indexOfThisDelegate >= 0 && indexOfThisDelegate < items.size()
        && !data(index(indexOfThisDelegate), CountryServer).toBool();
}

// A country row of the full list stays visible when its own row or any of its servers matches. An
// empty phrase, a header row or an index out of range counts as visible.
bool ServerListModel::attrVisible(int indexOfThisDelegate, const QString& searchPhrase) const
{
    const QString phrase = searchPhrase.simplified();
    if (phrase.isEmpty())
        return true;
    if (indexOfThisDelegate < 0 || indexOfThisDelegate >= items.size()) {
        qWarning().noquote() << objectName() + QStringLiteral(": Attr, out of index: %1").arg(indexOfThisDelegate);
        return true;
    }
    const Server& row = items.at(indexOfThisDelegate);
    if (isHeader(row))
        return true;
    if (listType == Full && row.isCountry) {
        const QString country = countryName(row.countryCode);
        if (matchesPhrase(row, phrase, country))
            return true;
        for (int member : countryMembers.value(row.countryCode.toLower())) {
            if (matchesPhrase(servers.at(member), phrase, country))
                return true;
        }
        return false;
    }
    return matchesPhrase(row, phrase);
}
