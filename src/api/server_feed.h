#pragma once

#include "base/server.h"

// The servers of the feed document: hidden, invalid, unknown-country and duplicate entries
// dropped, servers without load set aside, the rest grouped by country and sorted by city.
Servers parseServers(const QString& text);
// The servers' distinct country codes, lower case, sorted.
QStringList countries(const Servers& servers);
