/*
 * Owns the recent, recommended and full server lists, hands them to QML under three context names
 * and passes each favourite change on to all three.
 */
#include "server_list_models.h"

#include <QQmlContext>

ServerListModels::ServerListModels(QObject* parent)
    : QObject(parent)
    , recentModel(ServerListModel::Recent, this)
    , recommendedModel(ServerListModel::Recommended, this)
    , fullModel(ServerListModel::Full, this)
{
    setObjectName(QStringLiteral("ServerListModels"));
}

void ServerListModels::publish(QQmlContext* context)
{
    context->setContextProperty(QStringLiteral("recentServersModel"), &recentModel);
    context->setContextProperty(QStringLiteral("recomendedServersModel"), &recommendedModel);
    context->setContextProperty(QStringLiteral("serverListModel"), &fullModel);
}

// Each list marks its own rows; only the recent list also adds or removes a row under its
// favourites header.
void ServerListModels::setFavorite(const QString& serverId, bool set)
{
    recentModel.setFavorite(serverId, set);
    recommendedModel.setFavorite(serverId, set);
    fullModel.setFavorite(serverId, set);
}
