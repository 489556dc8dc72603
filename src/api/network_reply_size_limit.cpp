/*
 * Watches a reply's download progress from a child object and aborts the reply once the received
 * or announced byte count passes maxBytes.
 */
#include "network_reply_size_limit.h"

#include <QDebug>
#include <QNetworkReply>

NetworkReplySizeLimit::NetworkReplySizeLimit(QNetworkReply* reply, qint64 maxBytes)
    : QObject(reply)
    , maxBytes(maxBytes)
{
    setObjectName(QStringLiteral("ReplySizeLimit"));
    if (reply)
        connect(reply, &QNetworkReply::downloadProgress, this, &NetworkReplySizeLimit::onDownloadProgress);
}

void NetworkReplySizeLimit::onDownloadProgress(qint64 received, qint64 total)
{
    auto* reply = qobject_cast<QNetworkReply*>(parent());
    // The announced length counts too: no need to take in what will be refused anyway.
    if (!reply || !reply->isRunning() || qMax(received, total) <= maxBytes)
        return;
    qWarning().noquote() << objectName()
            + QStringLiteral(": Request '%1' cancelled, the reply is larger than %2 bytes").arg(reply->url().toString()).arg(maxBytes);
    // Disconnected first, so no later progress signal repeats the abort.
    disconnect(reply, nullptr, this, nullptr);
    reply->abort();
}
