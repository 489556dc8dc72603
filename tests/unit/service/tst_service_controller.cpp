/*
 * Drives ServiceController against a FakeService listener in the same process. The controller's
 * log is read through MessageCapture and its signals through QSignalSpy. All slots share one
 * service object. cleanup stops it and forgets what it received, so each slot starts with no
 * listener and must call listen itself when it needs one. The cases cover buffering while the
 * service is down, automatic reconnection, splitting frames into messages, keeping folders out of
 * the log, and stopping retries.
 */
#include "fake_service.h"
#include "message_capture.h"
#include "service/service_controller.h"

#include <QSignalSpy>
#include <QtTest>

class TestServiceController : public QObject
{
    Q_OBJECT

    FakeService service;

private slots:
    // Runs after every slot, failed ones included, so a listener or earlier traffic never leaks
    // into the next slot.
    void cleanup() { service.stop(); service.received.clear(); }

    void startsWhileTheServiceIsDown()
    {
        MessageCapture capture;
        // With true the controller connects on its own. Compare withoutConnectionNothingHappens,
        // where false makes no attempt.
        ServiceController controller(true);
        QSignalSpy initial(&controller, &ServiceController::initialConnectionStatusChanged);
        QSignalSpy connected(&controller, &ServiceController::connected);
        // No listener exists yet, so the first attempt fails. That failure still reports the
        // initial status exactly once and logs one socket error.
        QTRY_COMPARE(initial.count(), 1);
        QCOMPARE(capture.messages(QtInfoMsg).filter(QStringLiteral("ServiceController: Socket error: '")).count(), 1);

        controller.sendCommand(QStringLiteral("start: \"/opt/velmora/dns\" \"user\""));
        controller.sendCommand(QStringLiteral("stop: <openvpn>"));
        // Both commands are kept while disconnected. The warning shows the command with its
        // folders cut and its quotes removed, so only the program's file name and arguments
        // appear.
        QCOMPARE(controller.bufferedCommands().count(), 2);
        const QStringList warnings = capture.messages(QtWarningMsg);
        QVERIFY(warnings.contains(QStringLiteral("ServiceController: Socket status: 'false', last error: 'Connection refused', data will be buffered: start: dns user")));

        // Retries are spaced out in time, so up to ten seconds are allowed for the reopen to be
        // logged. The listener starts only after that, so the next retry is the one that succeeds.
        QTRY_VERIFY_WITH_TIMEOUT(capture.messages(QtWarningMsg).contains(QStringLiteral("ServiceController: Reopen connection")), 10000);
        QVERIFY(service.listen());
        QTRY_COMPARE_WITH_TIMEOUT(connected.count(), 1, 10000);
        QVERIFY(capture.messages(QtInfoMsg).contains(QStringLiteral("ServiceController: Connected to vpn-service")));
        // Kept commands follow the session start, in order.
        QTRY_COMPARE(service.received, (QStringList{QStringLiteral("init: connection"), QStringLiteral("start: \"/opt/velmora/dns\" \"user\""),
                                                   QStringLiteral("stop: <openvpn>")}));
        // Delivery empties the buffer. A later connect does not report the initial status a second
        // time.
        QCOMPARE(controller.bufferedCommands(), QStringList());
        QCOMPARE(initial.count(), 1);
    }

    // The last character of each frame is dropped as its terminator, whatever that character is,
    // and the rest is emitted as one processOutput. So a one-character frame emits nothing but is
    // still logged. An inner line feed stays in the emitted text but is logged as a space.
    void framesLoseTheirTerminator_data()
    {
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QStringList>("delivered");
        QTest::addColumn<QString>("logged");
        QTest::newRow("three letters and a line feed") << "abc\n" << QStringList{"abc"} << "ServiceController: Received: [abc]";
        QTest::newRow("one character") << "x" << QStringList() << "ServiceController: Received: []";
        QTest::newRow("event") << "finished:12,3,killswitch\n" << QStringList{"finished:12,3,killswitch"} << "ServiceController: Received: [finished:12,3,killswitch]";
        QTest::newRow("inner line break kept") << "a\nb!" << QStringList{"a\nb"} << "ServiceController: Received: [a b]";
    }

    void framesLoseTheirTerminator()
    {
        QFETCH(QString, frame);
        QFETCH(QStringList, delivered);
        QFETCH(QString, logged);
        QVERIFY(service.listen());
        MessageCapture capture;
        ServiceController controller(true);
        QSignalSpy output(&controller, &ServiceController::processOutput);
        QTRY_VERIFY(controller.connectedToService());
        // Waits until the service has accepted the client, so that send has a socket to write to.
        QTRY_COMPARE(service.clients.count(), 1);
        service.send(frame);
        QTRY_VERIFY(capture.messages(QtInfoMsg).contains(logged));
        QStringList got;
        // Each spy entry is the argument list of one emission, and its first argument is the
        // message text.
        for (const QList<QVariant>& arguments : qAsConst(output))
            got.append(arguments.first().toString());
        QCOMPARE(got, delivered);
    }

    void reconnectsAfterTheServiceRestarts()
    {
        QVERIFY(service.listen());
        MessageCapture capture;
        ServiceController controller(true);
        QSignalSpy connected(&controller, &ServiceController::connected);
        QSignalSpy disconnected(&controller, &ServiceController::disconnected);
        QTRY_COMPARE(connected.count(), 1);

        QTRY_COMPARE(service.received, QStringList{QStringLiteral("init: connection")});
        // Stopping the listener must drop the connection, emit disconnected and log a critical
        // message. Clearing received leaves only the new connection's traffic to check.
        service.stop();
        service.received.clear();
        QTRY_COMPARE(disconnected.count(), 1);
        QVERIFY(capture.messages(QtCriticalMsg).contains(QStringLiteral("ServiceController: Connection lost")));
        QVERIFY(service.listen());
        // The second connect comes from the automatic retry, hence the long timeout.
        QTRY_COMPARE_WITH_TIMEOUT(connected.count(), 2, 10000);
        controller.sendCommand(QStringLiteral("stop: <openvpn>"));
        // The session began once; the new connection carries only the new command.
        QTRY_COMPARE(service.received, QStringList{QStringLiteral("stop: <openvpn>")});
    }

    void commandsAreLoggedWithoutFolders()
    {
        QVERIFY(service.listen());
        MessageCapture capture;
        ServiceController controller(true);
        QTRY_VERIFY(controller.connectedToService());
        // An empty command is refused and logged but not sent. So the two received below are the
        // session start plus the one real command.
        controller.sendCommand(QString());
        QVERIFY(capture.messages(QtInfoMsg).contains(QStringLiteral("ServiceController: Invalid command")));
        controller.sendCommand(QStringLiteral("start: \"/opt/My Programs/velmora/killswitch\" \"enable\" \"all\" \"198.51.100.7\" \"\""));
        QTRY_COMPARE(service.received.count(), 2);
        // The logged text has no quotes, and the empty last argument leaves a trailing space. The
        // loop after it checks every captured message, at every level, for the leading folder.
        QVERIFY(capture.messages(QtInfoMsg).contains(QStringLiteral("ServiceController: Sent: [start: My killswitch enable all 198.51.100.7 ")));
        for (const QString& message : capture.all())
            QVERIFY2(!message.contains(QStringLiteral("/opt")), qPrintable(message));
    }

    void forceQuitStopsReconnecting()
    {
        MessageCapture capture;
        ServiceController controller(true);
        QSignalSpy initial(&controller, &ServiceController::initialConnectionStatusChanged);
        QTRY_COMPARE(initial.count(), 1);
        // Called after the first failed attempt. The four seconds with a listener up then show
        // that no later attempt connects and no reopen is logged.
        controller.abortConnection();
        QVERIFY(capture.messages(QtInfoMsg).contains(QStringLiteral("ServiceController: Force quit")));
        QVERIFY(service.listen());
        QTest::qWait(4000);
        QCOMPARE(service.clients.count(), 0);
        QVERIFY(!capture.messages(QtWarningMsg).contains(QStringLiteral("ServiceController: Reopen connection")));
    }

    void withoutConnectionNothingHappens()
    {
        // false means no connection at all. Commands are neither sent nor buffered, and no initial
        // status is reported even after 3.5 seconds. The object is still returned by instance.
        ServiceController controller(false);
        QSignalSpy initial(&controller, &ServiceController::initialConnectionStatusChanged);
        controller.sendCommand(QStringLiteral("stop: <openvpn>"));
        QCOMPARE(controller.bufferedCommands(), QStringList());
        QCOMPARE(ServiceController::instance(), &controller);
        QTest::qWait(3500);
        QCOMPARE(initial.count(), 0);
    }
};

QTEST_GUILESS_MAIN(TestServiceController)
#include "tst_service_controller.moc"
