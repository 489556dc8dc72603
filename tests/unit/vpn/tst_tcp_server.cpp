/*
 * Tests TcpServer, a line-based server that takes a single client and matches it against an
 * expected peer process. Session bundles a server, a client socket and the chosen port.
 * connectClient starts the server on port 0, names the test's own process as the expected peer
 * before connecting, and then waits for the connection. The cases cover several behaviours:
 * dropping overlong lines, searching upward from a base port, decoding lines split inside a
 * character, refusing a second client, reporting a lost client depending on the closing flag,
 * restarting, and rejecting connections from other processes. occupyPorts holds blocks of
 * consecutive ports for the port-search cases, which treat the search range as the 100 ports
 * starting at the requested one.
 */
#include "message_capture.h"
#include "vpn/tcp_server.h"

#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

const QString host = QStringLiteral("127.0.0.1");

using Listeners = std::vector<std::unique_ptr<QTcpServer>>;

// Occupies count consecutive ports, moving the base until all of them are free.
Listeners occupyPorts(int count)
{
    // Bases step by count, so windows never overlap: 20000, 20100, and so on, while base + count
    // stays within 60000. An empty vector means no window was fully free.
    for (int base = 20000; base + count <= 60000; base += count) {
        Listeners listeners;
        while (int(listeners.size()) < count) {
            auto listener = std::make_unique<QTcpServer>();
            // A failed bind abandons this window; the listeners already made are freed when the
            // vector goes out of scope at the end of the iteration.
            if (!listener->listen(QHostAddress(host), quint16(base + int(listeners.size()))))
                break;
            listeners.push_back(std::move(listener));
        }
        if (int(listeners.size()) == count)
            return listeners;
    }
    return {};
}

} // namespace

class TestTcpServer : public QObject
{
    Q_OBJECT

    // A started server with one accepted client.
    struct Session
    {
        TcpServer server;
        // Members are destroyed in reverse order, so the client goes before the server.
        QTcpSocket client;
        quint16 port = 0;
    };

    static bool connectClient(Session& session)
    {
        session.port = session.server.start(host, 0);
        if (session.port == 0)
            return false;
        // This test plays the program on the other end.
        session.server.setExpectedPeer(QCoreApplication::applicationPid());
        session.client.connectToHost(host, session.port);
        // qWaitFor gives up after its default five seconds and then returns false.
        return QTest::qWaitFor([&] { return session.server.isConnected(); });
    }

private slots:
    // A line far past the limit costs a bounded buffer and one warning, whether it comes in
    // pieces or at once; the lines after it are read as usual.
    void overlongLinesAreDropped_data()
    {
        QTest::addColumn<bool>("pause");
        QTest::newRow("line break late") << true;
        QTest::newRow("all at once") << false;
    }

    void overlongLinesAreDropped()
    {
        QFETCH(bool, pause);
        Session session;
        QVERIFY(connectClient(session));
        MessageCapture capture;
        QStringList lines;
        QObject::connect(&session.server, &TcpServer::readyRead, [&] {
            while (session.server.canReadLine()) {
                const QString line = session.server.readLine().trimmed();
                if (!line.isEmpty())
                    lines.append(line);
            }
        });
        session.client.write("first\n");
        // 4 << 20 is 4 MiB of data with no line break, far beyond the 65536-byte limit named in
        // the expected warning.
        session.client.write(QByteArray(4 << 20, 'x'));
        if (pause)
            QTest::qWait(300);
        session.client.write("\nnext\n");
        QTRY_COMPARE(lines, (QStringList{QStringLiteral("first"), QStringLiteral("next")}));
        // Exactly one warning, even though the long line may arrive in many reads.
        QCOMPARE(capture.messages(QtWarningMsg).filter(QStringLiteral("TcpServer: Dropped a line longer than 65536 bytes")).size(), 1);
    }

    void takesTheFirstFreePortOfTheRange()
    {
        Listeners listeners = occupyPorts(100);
        QVERIFY2(!listeners.empty(), "no 100 consecutive free ports");
        const quint16 base = listeners.front()->serverPort();
        // Only base + 99 becomes free, so the server has to step past 99 busy ports to reach it.
        listeners.back()->close();

        TcpServer server;
        QSignalSpy started(&server, &TcpServer::serverStarted);
        // start returns the port it bound, here the last one of the range.
        QCOMPARE(server.start(host, base), quint16(base + 99));
        QCOMPARE(started.count(), 1);
    }

    void failsWhenTheWholeRangeIsTaken()
    {
        const Listeners listeners = occupyPorts(100);
        QVERIFY2(!listeners.empty(), "no 100 consecutive free ports");
        QTcpServer probe;
        // The failed probe proves the base port is taken and supplies the errorString that the
        // server's critical message is expected to repeat after the AddressInUseError code.
        QVERIFY(!probe.listen(QHostAddress(host), listeners.front()->serverPort()));

        MessageCapture capture;
        TcpServer server;
        QSignalSpy started(&server, &TcpServer::serverStarted);
        QCOMPARE(server.start(host, listeners.front()->serverPort()), quint16(0));
        QCOMPARE(started.count(), 0);
        QCOMPARE(capture.messages(QtCriticalMsg),
                 QStringList(QStringLiteral("TcpServer: Can't start TCP server, %1, %2")
                                 .arg(int(QAbstractSocket::AddressInUseError))
                                 .arg(probe.errorString())));
    }

    void stopsAtTheLastPort()
    {
        QTcpServer last;
        // When 65535 cannot be taken, the error must be address-in-use, so the port is busy either
        // way and the server cannot move above the highest port.
        if (!last.listen(QHostAddress(host), 65535))
            QCOMPARE(last.serverError(), QAbstractSocket::AddressInUseError);

        MessageCapture capture;
        TcpServer server;
        QSignalSpy started(&server, &TcpServer::serverStarted);
        QCOMPARE(server.start(host, 65535), quint16(0));
        QCOMPARE(started.count(), 0);
        QCOMPARE(capture.messages(QtCriticalMsg).size(), 1);
    }

    void exchangesWholeLines()
    {
        MessageCapture capture;
        Session session;
        QVERIFY(connectClient(session));
        QVERIFY(capture.messages(QtInfoMsg).contains(QStringLiteral("TcpServer: New connection on port %1").arg(session.port)));

        QSignalSpy readyRead(&session.server, &TcpServer::readyRead);
        // Split inside a two-byte character, so the line must be decoded whole.
        session.client.write("hello w\xc3");
        QTRY_VERIFY(readyRead.count() > 0);
        // Bytes arrived, but without a line break no line may be offered yet.
        QVERIFY(!session.server.canReadLine());

        // The trailing "next" has no line break, so it stays unread after the first line is taken.
        session.client.write("\xb6rld\nnext");
        QTRY_VERIFY(session.server.canReadLine());
        QCOMPARE(session.server.readLine(), QStringLiteral("hello w\u00f6rld\n"));
        QVERIFY(!session.server.canReadLine());

        // write returns the number of bytes sent, 6 for "reply\n".
        QCOMPARE(session.server.write("reply\n"), qint64(6));
        QTRY_COMPARE(session.client.bytesAvailable(), qint64(6));
        QCOMPARE(session.client.readAll(), QByteArray("reply\n"));
    }

    void acceptsOnlyOneClient()
    {
        Session session;
        QVERIFY(connectClient(session));

        QTcpSocket second;
        QSignalSpy errors(&second, &QTcpSocket::errorOccurred);
        second.connectToHost(host, session.port);
        QTRY_COMPARE(errors.count(), 1);
        // The second client is refused while the first stays connected.
        QCOMPARE(errors.first().first().value<QAbstractSocket::SocketError>(), QAbstractSocket::ConnectionRefusedError);
        QVERIFY(session.server.isConnected());
    }

    void reportsTheLostClient_data()
    {
        QTest::addColumn<bool>("closingBeforeStart");
        QTest::addColumn<bool>("closingAfterStart");
        QTest::addColumn<bool>("expectClosed");
        // Rows: with no closing flag the loss is an unexpected error; a flag set after start turns
        // it into a plain close; a flag set before start is cleared by start.
        QTest::newRow("unexpected") << false << false << false;
        QTest::newRow("closing") << false << true << true;
        QTest::newRow("start clears closing") << true << false << false;
    }

    void reportsTheLostClient()
    {
        QFETCH(bool, closingBeforeStart);
        QFETCH(bool, closingAfterStart);
        QFETCH(bool, expectClosed);

        Session session;
        session.server.setClosing(closingBeforeStart);
        QVERIFY(connectClient(session));
        session.server.setClosing(closingAfterStart);
        QSignalSpy errors(&session.server, &TcpServer::socketError);

        MessageCapture capture;
        session.client.disconnectFromHost();
        // socketError is emitted once in every row; only the log messages differ.
        QTRY_COMPARE(errors.count(), 1);
        QCOMPARE(errors.first().first().value<QAbstractSocket::SocketError>(), QAbstractSocket::RemoteHostClosedError);
        QVERIFY(!session.server.isConnected());
        if (expectClosed) {
            QCOMPARE(capture.messages(QtInfoMsg), QStringList(QStringLiteral("TcpServer: Closed")));
            QVERIFY(capture.messages(QtWarningMsg).isEmpty());
        } else {
            const QStringList warnings = capture.messages(QtWarningMsg);
            QCOMPARE(warnings.size(), 1);
            QVERIFY(warnings.first().startsWith(QStringLiteral("TcpServer: On error: ")));
            // The warning ends with the numeric socket error in parentheses.
            QVERIFY(warnings.first().endsWith(QStringLiteral(" (%1)").arg(int(QAbstractSocket::RemoteHostClosedError))));
        }

        // The dropped socket gets deleted once; the server stays usable afterwards.
        QTRY_COMPARE(session.server.findChildren<QTcpSocket*>().size(), 0);
        // With no socket left, reads give nothing, and write returns 0 and logs a warning.
        QVERIFY(!session.server.canReadLine());
        QCOMPARE(session.server.readLine(), QString());
        QCOMPARE(session.server.write("x\n"), qint64(0));
        QVERIFY(capture.messages(QtWarningMsg).contains(QStringLiteral("TcpServer: Socket is not opened")));
    }

    void acceptsAgainAfterRestart()
    {
        Session session;
        QVERIFY(connectClient(session));
        session.client.disconnectFromHost();
        QTRY_VERIFY(!session.server.isConnected());

        QTcpSocket next;
        // The same server object restarts, and the expected peer is set again before the new
        // client connects, as connectClient does.
        const quint16 port = session.server.start(host, 0);
        QVERIFY(port != 0);
        session.server.setExpectedPeer(QCoreApplication::applicationPid());
        next.connectToHost(host, port);
        QTRY_VERIFY(session.server.isConnected());
        QCOMPARE(session.server.write("ok\n"), qint64(3));
        QTRY_COMPARE(next.bytesAvailable(), qint64(3));
    }

    // Only the program started for the run may take the connection, even when another local
    // process comes first or before the program's start is reported; the listener then keeps
    // waiting. Here the test itself is the intruder and a shell it starts is the program. An
    // intruder on another loopback address is not found by the direct lookup of 127.0.0.1.
    void onlyTheExpectedProgramIsTaken_data()
    {
        QTest::addColumn<bool>("intruderFirst");
        QTest::addColumn<bool>("pidKnownFirst");
        QTest::addColumn<QString>("intruderAddress");
        QTest::newRow("intruder first, pid known") << true << true << host;
        QTest::newRow("intruder first, pid reported late") << true << false << host;
        QTest::newRow("intruder from another loopback address") << true << true << QStringLiteral("127.0.0.2");
        QTest::newRow("program alone, pid reported late") << false << false << host;
    }

    void onlyTheExpectedProgramIsTaken()
    {
        QFETCH(bool, intruderFirst);
        QFETCH(bool, pidKnownFirst);
        QFETCH(QString, intruderAddress);
        TcpServer server;
        const quint16 port = server.start(host, 0);
        QVERIFY(port != 0);
        MessageCapture capture;
        QStringList lines;
        QObject::connect(&server, &TcpServer::readyRead, [&] {
            while (server.canReadLine())
                lines.append(server.readLine().trimmed());
        });

        QTcpSocket intruder;
        quint16 intruderPort = 0;
        if (intruderFirst) {
            QVERIFY(intruder.bind(QHostAddress(intruderAddress)));
            intruder.connectToHost(host, port);
            QVERIFY(intruder.waitForConnected(5000));
            intruderPort = intruder.localPort();
            // The intruder sends a line at once; it must never show up in lines.
            intruder.write("intruder\n");
            intruder.flush();
        }
        QProcess program;
        program.start(QStringLiteral("bash"), {QStringLiteral("-c"),
                      QStringLiteral("sleep 0.3; exec 3<>/dev/tcp/127.0.0.1/%1; printf 'program\\n' >&3; read -t 10 reply <&3; echo \"$reply\"").arg(port)});
        QVERIFY(program.waitForStarted());
        if (pidKnownFirst)
            server.setExpectedPeer(program.processId());
        if (!pidKnownFirst) {
            // The program connects after 0.3 s, so within 600 ms its connection has arrived while
            // its pid is still unknown, and the server must not have taken it yet.
            QTest::qWait(600);
            QVERIFY(!server.isConnected());
            server.setExpectedPeer(program.processId());
        }

        QTRY_COMPARE(lines, QStringList{QStringLiteral("program")});
        // 16 is the byte length of "for the program\n".
        QCOMPARE(server.write("for the program\n"), qint64(16));
        QTRY_COMPARE(program.state(), QProcess::NotRunning);
        // The program printing the reply shows that the line reached it over its own connection.
        QCOMPARE(program.readAllStandardOutput(), QByteArray("for the program\n"));
        if (intruderFirst) {
            QTRY_COMPARE(intruder.state(), QAbstractSocket::UnconnectedState);
            // The dropped intruder is disconnected without receiving any data.
            QCOMPARE(intruder.readAll(), QByteArray());
            // One warning for the intruder (the program's own close after its reply is another).
            const QStringList dropped = capture.messages(QtWarningMsg).filter(QStringLiteral("TcpServer: Dropped"));
            QCOMPARE(dropped.size(), 1);
            QVERIFY(dropped.first().startsWith(QStringLiteral("TcpServer: Dropped a connection from port %1: it is not the tunnel program").arg(intruderPort)));
        }
    }
};

QTEST_MAIN(TestTcpServer)
#include "tst_tcp_server.moc"
