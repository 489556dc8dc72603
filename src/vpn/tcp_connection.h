#pragma once

#include <QObject>
#include <QString>

class QTcpSocket;

// One attempt to reach host:port; reports the port once the connection stands.
class TcpConnection : public QObject
{
    Q_OBJECT

public:
    TcpConnection(const QString& host, quint16 port, QObject* parent = nullptr);
    ~TcpConnection() override;

    void connectToHost();

signals:
    void portIsAvailable(quint16 port);

protected slots:
    void onConnected();

private:
    QString host;
    QTcpSocket* socket;
    quint16 port;
};
