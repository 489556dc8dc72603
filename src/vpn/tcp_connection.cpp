#include "tcp_connection.h"

#include <QTcpSocket>

TcpConnection::TcpConnection(const QString& host, quint16 port, QObject* parent)
    : QObject(parent)
    , host(host)
    , socket(new QTcpSocket(this))
    , port(port)
{
    setObjectName(QStringLiteral("TcpConnection"));
    connect(socket, &QTcpSocket::connected, this, &TcpConnection::onConnected);
}

TcpConnection::~TcpConnection()
{
    socket->abort();
}

void TcpConnection::connectToHost()
{
    // A second check starts over instead of tripping over the attempt still under way.
    socket->abort();
    socket->connectToHost(host, port, QIODevice::ReadWrite, QAbstractSocket::IPv4Protocol);
}

void TcpConnection::onConnected()
{
    emit portIsAvailable(socket->peerPort());
}
