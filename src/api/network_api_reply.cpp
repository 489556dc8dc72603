/*
 * Reads a finished backend reply once, in the constructor, into a map, then derives its
 * user-facing error from that map, the reply code and the network's error text. The server's
 * message wins over the network text, and a body that does not parse, or is not a JSON object,
 * leaves the map empty.
 */
#include "network_api_reply.h"

#include <QDebug>
#include <QJsonDocument>

NetworkApiReply::NetworkApiReply(const QByteArray& body, int code, const QString& networkError)
    : code(code)
    , networkError(networkError)
{
    setObjectName(QStringLiteral("NetworkReply"));
    if (body.isEmpty())
        return;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError) {
        qCritical().noquote() << objectName() + QStringLiteral(": Cannot parse JSON document. Error: '%1'").arg(error.errorString());
        return;
    }
    data = document.toVariant().toMap();
}

QString NetworkApiReply::message() const
{
    QString text = data.value(QStringLiteral("message")).toString();
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

QString NetworkApiReply::errorMessage() const
{
    // For example, code 404 with message "Not found." gives "Not found"; code 404 with no message
    // gives the network's text.
    if (code != 0 && message().isEmpty())
        return networkError;
    if (data.isEmpty())
        return QStringLiteral("Invalid reply");
    if (data.value(QStringLiteral("success")).toBool())
        return QString();
    // A refusal without a reason is still a refusal: an empty text would read as success.
    const QString text = message();
    return text.trimmed().isEmpty() ? tr("The server refused the request without giving a reason. Try again later.") : text;
}
