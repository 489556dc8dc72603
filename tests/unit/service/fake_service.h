#pragma once

#include <QList>
#include <QObject>
#include <QRegularExpression>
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
            // One newConnection signal may stand for several waiting clients, so the loop takes
            // them until none is left.
            while (QWebSocket* client = server->nextPendingConnection()) {
                clients.append(client);
                connect(client, &QWebSocket::textMessageReceived, this, [this, client](const QString& text) {
                    received.append(text);
                    reportQuickRun(client, text);
                });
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
    // Programs whose runs are reported as started and ended at once, as the service does for
    // short programs.
    QStringList endAtOnce;
    // Of those, programs whose runs end with a failure.
    QStringList failing;

private:
    void reportQuickRun(QWebSocket* client, const QString& command)
    {
        // Captures the program name after the last slash, without .exe: for start:
        // "C:/Tools/App.exe" group 1 is App, and a quoted path with no slash does not match.
        static const QRegularExpression start(QStringLiteral("^start: \"[^\"]*/([^/\"]+?)(\\.exe)?\""));
        const QRegularExpressionMatch match = start.match(command);
        if (!match.hasMatch() || !endAtOnce.contains(match.captured(1)))
            return;
        // Run ids count up from 1000, so the first quick run is 1001, both its frames carry that
        // id, and 1 in the finished frame marks a failure.
        ++runs;
        client->sendTextMessage(QStringLiteral("started:%1,0,%2\n").arg(runs).arg(match.captured(1)));
        client->sendTextMessage(QStringLiteral("finished:%1,%2,%3\n").arg(runs).arg(failing.contains(match.captured(1)) ? 1 : 0).arg(match.captured(1)));
    }

    int runs = 1000;
    QWebSocketServer* server = nullptr;
};
