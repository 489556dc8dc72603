/*
 * Closes a running reply when a single timer fires before it finishes. The watcher is the reply's
 * child and finds the reply again through parent().
 */
#include "network_reply_timeout.h"

#include <QDebug>
#include <QNetworkReply>
#include <QTimerEvent>

NetworkReplyTimeout::NetworkReplyTimeout(QNetworkReply* reply, int milliseconds)
    : QObject(reply)
{
    setObjectName(QStringLiteral("ReplyTimeout"));
    limitMs = milliseconds;
    // A finished reply gets no timer and no upload tracking.
    if (reply && reply->isRunning()) {
        timer.start(milliseconds, this);
        connect(reply, &QNetworkReply::uploadProgress, this, &NetworkReplyTimeout::onUploadProgress);
    }
}

void NetworkReplyTimeout::onUploadProgress(qint64 sent)
{
    // Only new upload growth restarts the full period, and never once the timer has fired; with a
    // 30000 ms limit, progress at 25000 ms moves the deadline to 55000 ms.
    if (sent <= uploaded || !timer.isActive())
        return;
    uploaded = sent;
    timer.start(limitMs, this);
}

void NetworkReplyTimeout::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != timer.timerId())
        return;
    timer.stop();
    auto* reply = qobject_cast<QNetworkReply*>(parent());
    if (!reply) {
        qWarning().noquote() << objectName() + QStringLiteral(": Reply doesn't exists");
        return;
    }
    if (reply->isRunning()) {
        // Closing ends the reply as cancelled; it then reports finished like any failed request.
        reply->close();
        qInfo().noquote() << objectName() + QStringLiteral(": Request '%1', cancelled by timer").arg(reply->url().toString());
    }
}
