/*
 * Runs a one-client local listener for the tunnel program's management channel. start() replaces
 * any earlier listener and binds the first free port of a range. A connection waits in the pending
 * queue until setExpectedPeer() gives the program's pid; checkWaitingPeers() then adopts the first
 * peer that peerCheck ties to that pid and drops the others. The adopted socket takes over and the
 * listener is closed. Reads go line by line, and lines over maxLineBytes are thrown away through
 * the droppingLine state. A disconnect or an error sets connectionLost, which keeps isOpen() false
 * until the next adoption.
 */
#include "tcp_server.h"

#include "platform/socket_owner.h"
#include "platform/tcp_acknowledgement.h"

#include <QDebug>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

TcpServer::TcpServer(QObject* parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("TcpServer"));
    // SocketError travels through the socketError signal, so the type is registered for queued
    // delivery.
    qRegisterMetaType<QAbstractSocket::SocketError>();
    // By default the check asks whether the process tree of the pid holds the socket.
    // setPeerCheck() can replace it.
    peerCheck = SocketOwner::heldByProcessTree;
}

quint16 TcpServer::start(const QString& host, quint16 port)
{
    // The old listener is deleted along with its pending peers. An adopted socket survives because
    // adopt() reparented it to this object.
    delete server;
    closing = false;
    // Cleared so that no peer is adopted until the new run's pid is reported.
    expectedPeer = 0;
    server = new QTcpServer(this);
    // Only one accepted connection is queued at a time; others stay unaccepted until it is taken.
    server->setMaxPendingConnections(1);
    connect(server, &QTcpServer::acceptError, this, &TcpServer::onAcceptError);
    connect(server, &QTcpServer::newConnection, this, &TcpServer::onNewConnection);

    const QHostAddress address(host);
    // Tries port, port+1 and so on, up to portRange ports, never past 65535. For example, port
    // 65500 tries only 36 ports. The int arithmetic keeps port + portRange from wrapping.
    for (int candidate = port; candidate < port + portRange && candidate <= 65535; ++candidate) {
        if (server->listen(address, static_cast<quint16>(candidate))) {
            emit serverStarted();
            // The bound port equals the candidate, except when the candidate is 0; then the system
            // picks the port.
            return server->serverPort();
        }
    }
    // The error reported is the one from the last candidate tried.
    qCritical().noquote() << objectName()
            + QStringLiteral(": Can't start TCP server, %1, %2").arg(server->serverError()).arg(server->errorString());
    return 0;
}

bool TcpServer::isOpen() const
{
    // A socket counts as open only while no disconnect or error has been seen since it was
    // adopted.
    return !connectionLost && socket && socket->isOpen();
}

bool TcpServer::isConnected() const
{
    return isOpen();
}

bool TcpServer::canReadLine() const
{
    return isOpen() && socket->canReadLine();
}

QString TcpServer::readLine()
{
    if (!isOpen()) {
        qWarning().noquote() << objectName() + QStringLiteral(": Socket is not opened");
        return QString();
    }
    // At most maxLineBytes + 1 bytes are read. A result that long without a trailing newline means
    // the line is over the limit; for example, 65 537 bytes with no "\n" start the dropping.
    const QByteArray line = socket->readLine(maxLineBytes + 1);
    if (line.size() > maxLineBytes && !line.endsWith('\n')) {
        startDropping();
        return QString();
    }
    return QString::fromUtf8(line);
}

void TcpServer::startDropping()
{
    qWarning().noquote() << objectName() + QStringLiteral(": Dropped a line longer than %1 bytes").arg(maxLineBytes);
    droppingLine = true;
    dropLongLine();
}

void TcpServer::dropLongLine()
{
    // Chunks are read and discarded until one ends in a newline, which closes the over-long line;
    // bytes after that newline stay for the next readLine(). If the data runs out first,
    // droppingLine stays set and onReadyRead() carries on later.
    while (droppingLine && socket && socket->bytesAvailable() > 0) {
        if (socket->readLine(maxLineBytes + 1).endsWith('\n'))
            droppingLine = false;
    }
}

qint64 TcpServer::write(const QByteArray& data)
{
    if (!isOpen())
        return 0;
    // The return value is what QTcpSocket accepted, or -1 on error.
    return socket->write(data);
}

void TcpServer::setClosing(bool closing)
{
    this->closing = closing;
}

void TcpServer::onAcceptError(QAbstractSocket::SocketError error)
{
    qCritical().noquote() << objectName() + QStringLiteral(": Accept error: %1").arg(error);
}

void TcpServer::setExpectedPeer(qint64 pid)
{
    expectedPeer = pid;
    checkWaitingPeers();
}

void TcpServer::onNewConnection()
{
    // Accepted connections stay queued in the listener until the pid is known; setExpectedPeer()
    // then calls checkWaitingPeers().
    if (expectedPeer == 0) {
        qInfo().noquote() << objectName() + QStringLiteral(": A connection waits until the tunnel program's start is reported");
        return;
    }
    checkWaitingPeers();
}

void TcpServer::checkWaitingPeers()
{
    // The loop runs only while a pid is known and peers are queued. The first peer that passes
    // ends it, and any later peers stay queued.
    while (expectedPeer != 0 && server && server->hasPendingConnections()) {
        QTcpSocket* peer = server->nextPendingConnection();
        // Whoever connects first would otherwise be handed the user's credentials.
        if (peerCheck(peer->peerPort(), server->serverPort(), expectedPeer)) {
            adopt(peer);
            return;
        }
        qWarning().noquote() << objectName()
                + QStringLiteral(": Dropped a connection from port %1: it is not the tunnel program (pid %2)").arg(peer->peerPort()).arg(expectedPeer);
        peer->abort();
        peer->deleteLater();
    }
}

void TcpServer::adopt(QTcpSocket* peer)
{
    qInfo().noquote() << objectName() + QStringLiteral(": New connection on port %1").arg(server->serverPort());
    // Clearing connectionLost makes isOpen() true again for the new peer.
    connectionLost = false;
    // A socket from an earlier adoption is cut loose first. Disconnecting its signals keeps its
    // abort from setting connectionLost against the new peer.
    if (socket) {
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
    }
    // A drop in progress belonged to the old stream.
    droppingLine = false;
    socket = peer;
    // Owned here, so that the next start() deleting the server leaves it alone.
    socket->setParent(this);
    // The listener stops accepting, so there is one client per start().
    server->close();
    connect(socket, &QTcpSocket::disconnected, this, &TcpServer::onSocketDisconnected);
    connect(socket, &QTcpSocket::connected, this, &TcpServer::onSocketConnected);
    connect(socket, &QTcpSocket::readyRead, this, &TcpServer::onReadyRead);
    connect(socket, &QTcpSocket::errorOccurred, this, &TcpServer::onSocketError);
    // Commands are single short lines: none waits for the previous one's acknowledgement.
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    TcpAcknowledgement::acknowledgeAtOnce(socket->socketDescriptor());
    // What it said while it waited was read into the socket with no one listening.
    if (socket->bytesAvailable() > 0)
        QMetaObject::invokeMethod(this, &TcpServer::onReadyRead, Qt::QueuedConnection);
}

void TcpServer::onReadyRead()
{
    // The tunnel program answers in several small writes; each waits for our acknowledgement.
    if (socket)
        TcpAcknowledgement::acknowledgeAtOnce(socket->socketDescriptor());
    // Finishes dropping an over-long line before anything is reported to readers.
    dropLongLine();
    // Part of a line already past the limit: it goes now, its rest as it arrives.
    if (!droppingLine && socket && !socket->canReadLine() && socket->bytesAvailable() > maxLineBytes)
        startDropping();
    // Emitted even when everything was dropped; readers then find canReadLine() false.
    emit readyRead();
}

void TcpServer::onSocketConnected()
{
    qInfo().noquote() << objectName() + QStringLiteral(": Socket connected");
}

void TcpServer::onSocketDisconnected()
{
    // Also reached from abort() inside onSocketError; deleteLater() is safe to request twice.
    if (auto* gone = qobject_cast<QTcpSocket*>(sender())) {
        // The pointer is cleared only when it is the current socket, so that isOpen() and the
        // other checks then see no socket.
        gone->deleteLater();
        if (gone == socket)
            socket = nullptr;
    }
    connectionLost = true;
}

void TcpServer::onSocketError(QAbstractSocket::SocketError error)
{
    // During a requested close the error is expected and is logged at info level.
    if (closing)
        qInfo().noquote() << objectName() + QStringLiteral(": Closed");
    else
        qWarning().noquote() << objectName()
                + QStringLiteral(": On error: %1 (%2)").arg(socket ? socket->errorString() : QString()).arg(error);
    if (socket)
        socket->abort();
    // Set even when the socket is already gone, so reads stop either way.
    connectionLost = true;
    emit socketError(error);
}
