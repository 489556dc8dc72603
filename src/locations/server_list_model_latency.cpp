// Each server's latency as the probes measured it, and the full list ordered by it.
#include "server_list_model.h"

#include <QSet>

#include <algorithm>
#include <limits>

namespace {

// Known latencies first, fastest first; then servers that did not answer; then unprobed ones.
int orderKey(int latency)
{
    if (latency >= 0)
        return latency;
    return latency == ServerListModel::noAnswer ? std::numeric_limits<int>::max() - 1 : std::numeric_limits<int>::max();
}

} // namespace

int ServerListModel::latencyOf(const Server& row) const
{
    if (!row.isCountry)
        return latencyByAddress.value(row.ip, unknownLatency);
    if (isHeader(row))
        return unknownLatency;
    // A country: its best server.
    int best = unknownLatency;
    for (int member : countryMembers.value(row.countryCode.toLower())) {
        const int latency = latencyByAddress.value(servers.at(member).ip, unknownLatency);
        if (latency >= 0 && (best < 0 || latency < best))
            best = latency;
        else if (latency == noAnswer && best == unknownLatency)
            best = noAnswer;
    }
    return best;
}

void ServerListModel::setLatencies(const QHash<QString, int>& byAddress)
{
    latencyByAddress = byAddress;
    if (sortedByLatency && listType == Full) {
        reorder();
        return;
    }
    if (!items.isEmpty())
        emit dataChanged(index(0), index(items.size() - 1), {Latency});
}

void ServerListModel::setSortByLatency(bool sort)
{
    if (sort == sortedByLatency || listType != Full)
        return;
    sortedByLatency = sort;
    reorder();
    emit sortByLatencyChanged(sortedByLatency);
}

void ServerListModel::sortByLatencyIfAsked(Servers& rows) const
{
    if (!sortedByLatency)
        return;
    std::stable_sort(rows.begin(), rows.end(),
                     [this](const Server& a, const Server& b) { return orderKey(latencyOf(a)) < orderKey(latencyOf(b)); });
}

void ServerListModel::reorder()
{
    if (listType != Full)
        return;
    QSet<QString> open;
    for (int row = 0; row < items.size(); ++row) {
        if (items.at(row).isCountry && sectionSize(row) > 0)
            open.insert(items.at(row).id);
    }
    allItems = nameOrder;
    sortByLatencyIfAsked(allItems);
    if (!searchPhrase.isEmpty()) {
        showRows(topRowsWith(true, searchPhrase), true);
        return;
    }
    // The countries that were open stay open, with their servers in the new order.
    Servers rows;
    for (const Server& top : qAsConst(allItems)) {
        rows.append(top);
        if (open.contains(top.id))
            appendChildrenMatching(top, QString(), &rows);
    }
    showRows(rows, false);
}
