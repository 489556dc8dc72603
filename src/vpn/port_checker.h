#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVector>

class QTimer;
class TcpConnection;

// Tries a set of ports of one host at once and reports which accept a connection.
class PortChecker : public QObject
{
    Q_OBJECT

public:
    PortChecker(const QString& host, const QVector<quint16>& ports, int timeoutSeconds, QObject* parent = nullptr);
    ~PortChecker() override;

    // With deleteConnectionsOnSuccess the first open port ends the check and the other attempts
    // are dropped; the checker can't be started again after that.
    void start(bool deleteConnectionsOnSuccess);

signals:
    void portIsAvailable(quint16 port);
    void timeout();

protected slots:
    void onPortIsAvailable(quint16 port);
    void onTimeout();

private:
    void deleteConnections();

    QList<TcpConnection*> connections;
    QString portsText;
    QTimer* timer;
    bool deleteConnectionsOnSuccess = false;
    bool found = false;
    int timeoutSeconds;
};
