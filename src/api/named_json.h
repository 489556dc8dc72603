#pragma once

#include <QVariantMap>

// The top-level object of a reply body as a map; empty (with a log line under `name`) when the
// body is empty or not JSON.
QVariantMap namedJsonObject(const QByteArray& body, const QString& name);
