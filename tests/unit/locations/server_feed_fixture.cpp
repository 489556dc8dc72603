/*
 * Builds a fixed server list by passing an inline XML feed through the real parser, and gives
 * tests two small lookups: one over the parsed servers by name, and one over the rows of any item
 * model by role value. The model helpers read column 0 only and compare values as strings.
 */
#include "server_feed_fixture.h"

#include "api/server_feed.h"
#include "locations/server_list_model.h"

namespace {

// The Hamburg server uses a lower-case country code and a city without a country prefix, and
// "edge.example" appears twice, in Rotterdam and Geneva, so a lookup by name alone is ambiguous.
const char feed[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<serverList>
  <server visible="1" status="1" cpu="10.00" capacity="100" ip="192.0.2.11" name="de1.example" city="DE Frankfurt" country="DE"/>
  <server visible="1" status="1" cpu="12.00" capacity="100" ip="192.0.2.12" name="de2.example" city="DE Berlin" country="DE"/>
  <server visible="1" status="1" cpu="14.00" capacity="100" ip="192.0.2.13" name="de3.example" city="Hamburg" country="de"/>
  <server visible="1" status="1" cpu="20.00" capacity="100" ip="192.0.2.21" name="nl1.example" city="Amsterdam" country="NL"/>
  <server visible="1" status="1" cpu="22.00" capacity="100" ip="192.0.2.22" name="edge.example" city="Rotterdam" country="NL"/>
  <server visible="1" status="1" cpu="30.00" capacity="100" ip="192.0.2.31" name="ch1.example" city="Zurich" country="CH"/>
  <server visible="1" status="1" cpu="32.00" capacity="100" ip="192.0.2.32" name="edge.example" city="Geneva" country="CH"/>
</serverList>
)";

} // namespace

Servers threeCountryServers()
{
    return parseServers(QString::fromUtf8(feed));
}

QString ipOf(const Servers& servers, const QString& name, const QString& city)
{
    for (const Server& server : servers) {
        // An empty city matches any city, so the first server with that name in list order wins;
        // an empty string means no server matched.
        if (server.name == name && (city.isEmpty() || server.city == city))
            return server.ip;
    }
    return QString();
}

QStringList column(const QAbstractItemModel& model, int role)
{
    QStringList values;
    for (int row = 0; row < model.rowCount(); ++row)
        values.append(model.data(model.index(row, 0), role).toString());
    return values;
}

QString idOfRow(const QAbstractItemModel& model, int role, const QString& value)
{
    // Returns the Id role of the first row whose role value matches, or an empty string when no
    // row does.
    for (int row = 0; row < model.rowCount(); ++row) {
        if (model.data(model.index(row, 0), role).toString() == value)
            return model.data(model.index(row, 0), ServerListModel::Id).toString();
    }
    return QString();
}
