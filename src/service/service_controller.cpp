/*
 * Keeps one WebSocket to the service on 127.0.0.1. A timer, started only when the constructor is
 * asked to connect, reopens the socket every checkInterval while it is not connected. On the first
 * connection the init command goes out, then buffered commands are sent in order.
 * initialConnectionStatusChanged fires at most once: at the first connection, the first socket
 * error or the single shot, whichever comes first, and only while the timer runs. Every received
 * message loses its last character before processOutput carries it on.
 */
#include "service_controller.h"

#include "base/utils.h"

#include <QDebug>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>

namespace {
// The most recently constructed controller. The destructor clears it only when it still points to
// itself, so destroying an older controller leaves a newer one reachable.
ServiceController* controller = nullptr;
const char initCommand[] = "init: connection";
} // namespace

ServiceController::ServiceController(bool connectNow, QObject* parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("ServiceController"));
    controller = this;
    // Without connectNow no socket or timer exists: sendCommand returns at once and
    // setRetryInterval only stores the value.
    if (!connectNow)
        return;
    timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &ServiceController::checkConnectionTimer);
    initialize();
    timer->start(checkInterval);
}

ServiceController::~ServiceController()
{
    if (controller == this)
        controller = nullptr;
}

void ServiceController::setRetryInterval(int milliseconds)
{
    checkInterval = milliseconds;
    // Restarting a running timer makes the new interval count from now; a stopped timer stays
    // stopped.
    if (timer && timer->isActive())
        timer->start(checkInterval);
}

ServiceController* ServiceController::instance()
{
    return controller;
}

QUrl ServiceController::address() const
{
    return QUrl(QStringLiteral("ws://%1:%2").arg(QStringLiteral("127.0.0.1")).arg(port));
}

void ServiceController::initialize()
{
    isConnected = false;
    socket = new QWebSocket(QString(), QWebSocketProtocol::Version13, this);
    // Slots run in the order they were connected, so onConnected has sent the init command and the
    // buffer before listeners of connected() run.
    connect(socket, &QWebSocket::connected, this, &ServiceController::onConnected, Qt::DirectConnection);
    connect(socket, &QWebSocket::connected, this, &ServiceController::connected, Qt::DirectConnection);
    connect(socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this, &ServiceController::onWebSocketError, Qt::DirectConnection);
    connect(socket, &QWebSocket::disconnected, this, &ServiceController::onConnectionLost, Qt::DirectConnection);
    // Reports the initial status after one interval even when neither a connection nor an error
    // has come.
    QTimer::singleShot(checkInterval, this, &ServiceController::sendInitialConnectionStatus);
    socket->open(address());
}

void ServiceController::onConnected()
{
    qInfo().noquote() << objectName() + QStringLiteral(": Connected to vpn-service");
    isConnected = true;
    // The same socket is reopened after a loss, so connected fires again; connecting
    // textMessageReceived a second time would deliver every message twice.
    if (!messagesConnected) {
        connect(socket, &QWebSocket::textMessageReceived, this, &ServiceController::onTextMessageReceived, Qt::DirectConnection);
        messagesConnected = true;
    }
    // The init command goes out on the first connection only; reconnections do not repeat it.
    if (!initSent) {
        writeMessage(QLatin1String(initCommand));
        initSent = true;
    }
    deliverBuffer();
    reportInitialStatus();
}

// Commands that waited for the service go out in the order they were given.
void ServiceController::deliverBuffer()
{
    while (!buffer.isEmpty() && isConnected) {
        const QString command = buffer.takeFirst();
        qInfo().noquote() << objectName() + QStringLiteral(": Save data in buffer: ") + loggedForm(command);
        // A failed write puts the command back at the front, so the order holds and the rest waits
        // for the next connection.
        if (writeMessage(command) == 0) {
            buffer.prepend(command);
            break;
        }
    }
}

void ServiceController::onConnectionLost()
{
    // A socket that never connected, or a connection that abortConnection already ended, emits
    // nothing.
    if (!isConnected)
        return;
    qCritical().noquote() << objectName() + QStringLiteral(": Connection lost");
    isConnected = false;
    if (!socket->isValid())
        socket->abort();
    emit disconnected();
}

void ServiceController::onWebSocketError(QAbstractSocket::SocketError)
{
    qInfo().noquote() << objectName() + QStringLiteral(": Socket error: '%1'").arg(socket->errorString());
    reportInitialStatus();
}

void ServiceController::sendInitialConnectionStatus()
{
    reportInitialStatus();
}

void ServiceController::reportInitialStatus()
{
    // Reported only once, and never after abortConnection has stopped the timer.
    if (!timer || !timer->isActive() || initialStatusReported)
        return;
    initialStatusReported = true;
    emit initialConnectionStatusChanged();
}

void ServiceController::checkConnectionTimer()
{
    // The timer keeps firing while connected, and those ticks do nothing.
    if (!timer || !timer->isActive() || isConnected)
        return;
    qWarning().noquote() << objectName() + QStringLiteral(": Reopen connection");
    socket->abort();
    socket->open(address());
}

void ServiceController::abortConnection()
{
    qInfo().noquote() << objectName() + QStringLiteral(": Force quit");
    // With no arguments this removes every signal connection of the socket, so no later loss,
    // error or message reaches this object.
    if (socket)
        socket->disconnect();
    if (timer)
        timer->stop();
    if (isConnected) {
        isConnected = false;
        if (!socket->isValid())
            socket->abort();
    }
}

void ServiceController::sendCommand(const QString& message)
{
    if (!socket)
        return;
    if (message.isEmpty()) {
        qInfo().noquote() << objectName() + QStringLiteral(": Invalid command");
        return;
    }
    if (isConnected && socket->isValid()) {
        writeMessage(message);
        return;
    }
    // The command waits in buffer and goes out after the init command on the next connection.
    buffer.append(message);
    qWarning().noquote() << objectName()
            + QStringLiteral(": Socket status: '%1', last error: '%2', data will be buffered: %3")
                  .arg(Utils::boolText(socket->isValid()), socket->errorString(), loggedForm(message));
}

// Returns the bytes sent, or 0 when there is no socket, the message is empty or nothing went out.
qint64 ServiceController::writeMessage(const QString& message)
{
    if (!socket || message.isEmpty())
        return 0;
    const qint64 sent = socket->sendTextMessage(message);
    if (sent == 0) {
        qWarning().noquote() << objectName() + QStringLiteral(": Can't send data to socket!");
        return 0;
    }
    qInfo().noquote() << objectName() + QStringLiteral(": Sent: [") + loggedForm(message);
    return sent;
}

void ServiceController::sendInitCommand()
{
    writeMessage(QLatin1String(initCommand));
}

QString ServiceController::loggedForm(const QString& message)
{
    return message.startsWith(QLatin1String("start")) ? Utils::commandLineForLog(message) : message;
}

void ServiceController::onTextMessageReceived(const QString& message)
{
    // Example: "abc!" becomes "abc". A one-character message becomes empty and is logged but not
    // emitted.
    const QString text = message.left(message.size() - 1);
    qInfo().noquote() << objectName() + QStringLiteral(": Received: [") + text.simplified() + QLatin1Char(']');
    if (!text.isEmpty())
        emit processOutput(text);
}
