#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QWebSocket>
#include <QWebSocketServer>

// A WebSocket server on the service's address that records what the client sends.
class FakeService : public QObject
{
    Q_OBJECT

public:
    bool listen()
    {
        server = new QWebSocketServer(QStringLiteral("fake"), QWebSocketServer::NonSecureMode, this);
        connect(server, &QWebSocketServer::newConnection, this, [this] {
            while (QWebSocket* client = server->nextPendingConnection()) {
                clients.append(client);
                connect(client, &QWebSocket::textMessageReceived, this, [this](const QString& text) { received.append(text); });
            }
        });
        return server->listen(QHostAddress(QStringLiteral("127.0.0.1")), 6457);
    }

    void stop()
    {
        for (QWebSocket* client : qAsConst(clients))
            client->abort();
        qDeleteAll(clients);
        clients.clear();
        delete server;
        server = nullptr;
    }

    void send(const QString& frame)
    {
        for (QWebSocket* client : qAsConst(clients))
            client->sendTextMessage(frame);
    }

    QStringList received;
    QList<QWebSocket*> clients;

private:
    QWebSocketServer* server = nullptr;
};
