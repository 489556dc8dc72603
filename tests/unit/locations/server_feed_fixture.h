#pragma once

#include "base/server.h"

#include <QStringList>

class QAbstractItemModel;

// Seven servers in Germany (one of them with a lower-case code), the Netherlands and
// Switzerland; two servers share the name "edge.example". Read by the real feed parser.
Servers threeCountryServers();
QString ipOf(const Servers& servers, const QString& name, const QString& city = QString());

// The values of one role, row by row.
QStringList column(const QAbstractItemModel& model, int role);
// The id of the first row whose role has that value, or empty.
QString idOfRow(const QAbstractItemModel& model, int role, const QString& value);
