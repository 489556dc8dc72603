#pragma once

#include <QAbstractSocket>
#include <QObject>
#include <QString>

#include <functional>

class QTcpServer;
class QTcpSocket;

// The local endpoint the tunnel process connects back to for management: one client per start,
// read and written line by line.
class TcpServer : public QObject
{
    Q_OBJECT

public:
    explicit TcpServer(QObject* parent = nullptr);

    // Listens on the first free port of port … port + 99; returns it, or 0 when none is free.
    quint16 start(const QString& host, quint16 port);
    // The run that may connect: its program's pid, once the service reports it. Until then a peer
    // waits unread; a peer held by any other process is dropped and the listener goes on waiting.
    void setExpectedPeer(qint64 pid);
    // Tells whether the socket at peerPort (connected to our port) is held by the program pid.
    using PeerCheck = std::function<bool(quint16 peerPort, quint16 localPort, qint64 pid)>;
    void setPeerCheck(const PeerCheck& check) { peerCheck = check; }

    bool isConnected() const;
    bool canReadLine() const;
    // One line including its "\n", or what is there when no whole line has arrived yet. A line
    // longer than maxLineBytes is dropped (one warning) and reads as empty.
    QString readLine();
    // Management lines are short; a peer sending more must not grow the client without end.
    static constexpr qint64 maxLineBytes = 64 * 1024;
    qint64 write(const QByteArray& data);
    // A disconnect while closing is expected and only logged as such.
    void setClosing(bool closing);

signals:
    void readyRead();
    void serverStarted();
    void socketError(QAbstractSocket::SocketError socketError);

protected slots:
    void onAcceptError(QAbstractSocket::SocketError error);
    void onNewConnection();
    void onReadyRead();
    void onSocketConnected();
    void onSocketDisconnected();
    void onSocketError(QAbstractSocket::SocketError error);

private:
    bool isOpen() const;
    // Drops what has come of an over-long line; the next line is read as usual.
    void startDropping();
    void dropLongLine();
    // Takes the waiting peers in order until one is the expected program.
    void checkWaitingPeers();
    void adopt(QTcpSocket* peer);

    QTcpServer* server = nullptr;
    QTcpSocket* socket = nullptr;
    bool connectionLost = false;
    bool closing = false;
    bool droppingLine = false;
    int portRange = 100;
    qint64 expectedPeer = 0;
    PeerCheck peerCheck;
};
