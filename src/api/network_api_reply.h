#pragma once

#include <QObject>
#include <QVariantMap>

// A finished JSON reply of the backend: the server's message wins over the network's error text.
class NetworkApiReply : public QObject
{
    Q_OBJECT

public:
    NetworkApiReply(const QByteArray& body, int code, const QString& networkError);

    // "message" of the reply, without one trailing full stop.
    QString message() const;
    // Empty when the backend accepted the request.
    QString errorMessage() const;

private:
    int code = 0;
    QString networkError;
    QVariantMap data;
};
