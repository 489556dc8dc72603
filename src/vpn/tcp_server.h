#pragma once

#include <QAbstractSocket>
#include <QObject>
#include <QString>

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

    QTcpServer* server = nullptr;
    QTcpSocket* socket = nullptr;
    bool connectionLost = false;
    bool closing = false;
    bool droppingLine = false;
    int portRange = 100;
};
