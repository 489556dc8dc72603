#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// The whole file; empty when it cannot be read.
QByteArray fileContents(const QString& path);

// Entry name -> content; names read as UTF-8. Empty when the archive cannot be opened.
QMap<QString, QByteArray> zipContents(const QString& zipPath);

class QIODevice;

// A well-formed server feed of one server repeated until the feed is larger than minimumBytes.
bool writeOversizedFeed(QIODevice& device, qint64 minimumBytes);
