/*
 * Tries one host on several ports at once and reports the first port that accepts, or every one
 * that does, or a timeout. The constructor makes one TcpConnection per port and a single-shot
 * timer. start resets the result, connects all of them and arms the timer. onPortIsAvailable stops
 * the timer and sets found, which keeps onTimeout silent. The connections can be deleted after the
 * first success.
 */
#include "port_checker.h"

#include "tcp_connection.h"

#include <QDebug>
#include <QStringList>
#include <QTimer>

PortChecker::PortChecker(const QString& host, const QVector<quint16>& ports, int timeoutSeconds, QObject* parent)
    : QObject(parent)
    , timer(new QTimer(this))
    , timeoutSeconds(timeoutSeconds)
{
    setObjectName(QStringLiteral("PortChecker"));
    QStringList texts;
    // A port listed twice gets two connections and may be reported twice.
    for (const quint16 port : ports) {
        auto* connection = new TcpConnection(host, port, this);
        connect(connection, &TcpConnection::portIsAvailable, this, &PortChecker::onPortIsAvailable);
        connections.append(connection);
        texts.append(QString::number(port));
    }
    // For ports 443 and 80 the log text is "443, 80".
    portsText = texts.join(QStringLiteral(", "));
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, &PortChecker::onTimeout);
}

PortChecker::~PortChecker()
{
    qDeleteAll(connections);
}

void PortChecker::start(bool deleteConnectionsOnSuccess)
{
    this->deleteConnectionsOnSuccess = deleteConnectionsOnSuccess;
    found = false;
    qInfo().noquote() << objectName() + QStringLiteral(": Checking: %1").arg(portsText);
    for (TcpConnection* connection : qAsConst(connections))
        connection->connectToHost();
    // For example, timeoutSeconds 5 gives 5000 ms. Calling start again restarts the wait.
    timer->start(timeoutSeconds * 1000);
}

void PortChecker::onPortIsAvailable(quint16 port)
{
    // Once the connections are being deleted, later reports from the same round are dropped.
    // Without deletion, each available port is reported.
    if (deleteConnectionsOnSuccess && found)
        return;
    qInfo().noquote() << objectName() + QStringLiteral(": Port %1 is available").arg(port);
    emit portIsAvailable(port);
    timer->stop();
    found = true;
    if (deleteConnectionsOnSuccess)
        deleteConnections();
}

void PortChecker::onTimeout()
{
    // A success before the timer fired keeps the timeout from being reported.
    if (found)
        return;
    qInfo().noquote() << objectName() + QStringLiteral(": Timeout");
    emit timeout();
}

void PortChecker::deleteConnections()
{
    // The reporting connection is still inside its own signal, so none is deleted right here.
    for (TcpConnection* connection : qAsConst(connections))
        connection->deleteLater();
    // The list is cleared, so the destructor does not touch connections already queued for
    // deletion, and a later start connects none.
    connections.clear();
}
