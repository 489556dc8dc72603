#pragma once

#include <QAbstractSocket>
#include <QObject>
#include <QStringList>

class QTimer;
class QWebSocket;

// The one connection to the privileged service: sends its commands, keeps them while the
// service is unreachable, and hands every message of the service to the program objects.
class ServiceController : public QObject
{
    Q_OBJECT

public:
    explicit ServiceController(bool connectNow, QObject* parent = nullptr);
    ~ServiceController() override;

    static ServiceController* instance();

    void sendCommand(const QString& message);
    qint64 writeMessage(const QString& message);
    void sendInitCommand();
    bool connectedToService() const { return isConnected; }
    QStringList bufferedCommands() const { return buffer; }
    // How often a lost connection is tried again (tests shorten it).
    void setRetryInterval(int milliseconds);

    // The form of a command in the log: no folder paths of start commands.
    static QString loggedForm(const QString& message);

signals:
    void connected();
    void disconnected();
    void initialConnectionStatusChanged();
    void processOutput(const QString& message);

public slots:
    void abortConnection();

private slots:
    void checkConnectionTimer();
    void initialize();
    void onConnected();
    void onTextMessageReceived(const QString& message);
    void onWebSocketError(QAbstractSocket::SocketError error);
    void sendInitialConnectionStatus();
    void onConnectionLost();

private:
    QUrl address() const;
    void reportInitialStatus();
    void deliverBuffer();

    const int port = 6457;
    int checkInterval = 3000;
    QStringList buffer;
    QTimer* timer = nullptr;
    QWebSocket* socket = nullptr;
    bool initialStatusReported = false;
    bool initSent = false;
    bool isConnected = false;
    bool messagesConnected = false;
};
