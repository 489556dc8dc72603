/*
 * Parses a reply body into a map, with a temporary object named after the caller handed to
 * Utils::parseJson.
 */
#include "named_json.h"

#include "base/utils.h"

#include <QJsonDocument>
#include <QObject>

QVariantMap namedJsonObject(const QByteArray& body, const QString& name)
{
    if (body.isEmpty())
        return QVariantMap();
    QObject owner;
    owner.setObjectName(name);
    return Utils::parseJson(body, &owner).toVariant().toMap();
}
