#pragma once

#include "server_list_model.h"

#include <QObject>

class QQmlContext;

// The three server lists of the pages. The full list keeps the servers of the feed, in which
// the others look servers up.
class ServerListModels : public QObject
{
    Q_OBJECT

public:
    explicit ServerListModels(QObject* parent = nullptr);

    ServerListModel* recent() { return &recentModel; }
    ServerListModel* recommended() { return &recommendedModel; }
    ServerListModel* full() { return &fullModel; }

    // As "recentServersModel", "recomendedServersModel" and "serverListModel".
    void publish(QQmlContext* context);
    void setFavorite(const QString& serverId, bool set);

private:
    ServerListModel recentModel;
    ServerListModel recommendedModel;
    ServerListModel fullModel;
};
