/*
 * Tests PortChecker against loopback ports, checking both its signals and its info log lines.
 * Before each test, init opens two real listeners and prepends one port that was bound and then
 * released, so every check mixes one closed port with two open ones. The cases cover three
 * behaviours: start(true) reports one open port and then drops every attempt, start(false) reports
 * every open port, and a list holding only the closed port ends in timeout. The listeners stay
 * members so their ports remain open for the whole test function.
 */
#include "message_capture.h"
#include "vpn/port_checker.h"
#include "vpn/tcp_connection.h"

#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

const QString host = QStringLiteral("127.0.0.1");

// A port nobody listens on: bound for a moment, then given back.
quint16 closedPort()
{
    QTcpServer probe;
    // Port 0 lets the system pick a free port, and 0 is returned when listening fails, which init
    // rejects. The probe closes when it goes out of scope, so the returned port has no listener.
    return probe.listen(QHostAddress(host), 0) ? probe.serverPort() : 0;
}

// Builds the comma-separated list the "Checking:" log line is compared against, e.g. {4000, 4001}
// gives "4000, 4001".
QString joined(const QVector<quint16>& ports)
{
    QStringList texts;
    for (const quint16 port : ports)
        texts.append(QString::number(port));
    return texts.join(QStringLiteral(", "));
}

} // namespace

class TestPortChecker : public QObject
{
    Q_OBJECT

    std::vector<std::unique_ptr<QTcpServer>> listeners;
    // Ports of the listeners, in the same index order as listeners, which the lookup of the
    // accepting listener in firstOpenPortEndsTheCheck relies on.
    QVector<quint16> open;
    QVector<quint16> ports;

private slots:
    // Qt runs init before every test function, so each test gets fresh listeners and ports.
    void init()
    {
        listeners.clear();
        open.clear();
        for (int i = 0; i < 2; ++i) {
            listeners.push_back(std::make_unique<QTcpServer>());
            QVERIFY(listeners.back()->listen(QHostAddress(host), 0));
            open.append(listeners.back()->serverPort());
        }
        const quint16 closed = closedPort();
        QVERIFY(closed != 0);
        // The closed port comes first, so it is part of every checked list.
        ports = {closed, open[0], open[1]};
    }

    void firstOpenPortEndsTheCheck()
    {
        MessageCapture capture;
        PortChecker checker(host, ports, 30);
        QSignalSpy available(&checker, &PortChecker::portIsAvailable);
        QSignalSpy timedOut(&checker, &PortChecker::timeout);
        checker.start(true);

        QTRY_COMPARE(available.count(), 1);
        // The first argument of the first emission is the reported port.
        const auto port = available.first().first().value<quint16>();
        QVERIFY(open.contains(port));
        // Once every attempt is gone, no second port can be reported.
        QTRY_VERIFY(checker.findChildren<TcpConnection*>().isEmpty());
        QCOMPARE(available.count(), 1);
        QCOMPARE(timedOut.count(), 0);

        // Because open and listeners share indexes, the port's position finds the listener that
        // got the connection.
        QTcpServer* listener = listeners[size_t(open.indexOf(port))].get();
        QTRY_VERIFY(listener->hasPendingConnections());
        std::unique_ptr<QTcpSocket> accepted(listener->nextPendingConnection());
        // The checker is expected to drop its connection to the reported port, so the accepted
        // socket ends up unconnected.
        QTRY_COMPARE(accepted->state(), QAbstractSocket::UnconnectedState);

        const QStringList infos = capture.messages(QtInfoMsg);
        // The first info line must name all ports in the order given.
        QCOMPARE(infos.first(), QStringLiteral("PortChecker: Checking: %1").arg(joined(ports)));
        QCOMPARE(infos.count(QStringLiteral("PortChecker: Port %1 is available").arg(port)), 1);
    }

    void reportsEveryOpenPort()
    {
        PortChecker checker(host, ports, 30);
        QSignalSpy available(&checker, &PortChecker::portIsAvailable);
        QSignalSpy timedOut(&checker, &PortChecker::timeout);
        checker.start(false);

        QTRY_COMPARE(available.count(), 2);
        QSet<quint16> reported;
        for (const QList<QVariant>& arguments : qAsConst(available))
            reported.insert(arguments.first().value<quint16>());
        QCOMPARE(reported, QSet<quint16>(open.cbegin(), open.cend()));
        QCOMPARE(timedOut.count(), 0);
        // With start(false) the attempts stay as children, one per port, the closed one included.
        QCOMPARE(checker.findChildren<TcpConnection*>().size(), ports.size());
    }

    void timesOutWithoutOpenPort()
    {
        // Only the closed port, so no attempt can succeed and only the timeout can end the check.
        const QVector<quint16> closed = {ports[0]};
        MessageCapture capture;
        PortChecker checker(host, closed, 1);
        QSignalSpy available(&checker, &PortChecker::portIsAvailable);
        QSignalSpy timedOut(&checker, &PortChecker::timeout);
        checker.start(true);

        QTRY_COMPARE(timedOut.count(), 1);
        QCOMPARE(available.count(), 0);
        QVERIFY(capture.messages(QtInfoMsg).contains(QStringLiteral("PortChecker: Timeout")));
    }
};

QTEST_MAIN(TestPortChecker)
#include "tst_port_checker.moc"
