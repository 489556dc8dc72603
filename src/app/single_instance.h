#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

class QLocalSocket;

// One client per user session and brand. The first instance holds a lock file and listens on a
// local socket; a later one finds the lock taken, hands its message to the first and quits.
// A lock left by a killed instance is taken over, with the socket it left behind.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    explicit SingleInstance(const QString& appId, QObject* parent = nullptr);

    bool isPrimary() const { return primary; }
    // Waits until the primary instance has taken the message, at most timeoutMs; false on the
    // primary itself or when nobody took it in time.
    bool sendMessage(const QString& message, int timeoutMs = 5000);

signals:
    void messageReceived(const QString& message);

private slots:
    void onNewConnection();

private:
    void readMessage(QLocalSocket* socket);

    const QString key;
    const QString lockFileName;
    QLockFile lock;
    QLocalServer server;
    bool primary = false;
};
