#pragma once

#include <QBasicTimer>
#include <QObject>

class QNetworkReply;

// Closes a reply that has not finished in time; dies with the reply.
class NetworkReplyTimeout : public QObject
{
    Q_OBJECT

public:
    NetworkReplyTimeout(QNetworkReply* reply, int milliseconds);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    QBasicTimer timer;
};
