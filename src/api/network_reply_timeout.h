#pragma once

#include <QBasicTimer>
#include <QObject>

class QNetworkReply;

// Closes a reply that has not finished in time; dies with the reply. While the request's body is
// being sent, the time counts from the last progress: a large upload on a slow link goes on as
// long as it moves.
class NetworkReplyTimeout : public QObject
{
    Q_OBJECT

public:
    NetworkReplyTimeout(QNetworkReply* reply, int milliseconds);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void onUploadProgress(qint64 sent);

    QBasicTimer timer;
    int limitMs = 0;
    qint64 uploaded = 0;
};
