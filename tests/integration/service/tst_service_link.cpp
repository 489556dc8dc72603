// The client's channel and program objects against the real stand-in service.
#include "base/application_paths.h"
#include "message_capture.h"
#include "service/service_controller.h"
#include "service/service_process.h"
#include "service/vpn_process.h"
#include "service_stand_in.h"
#include "test_environment.h"
#include "test_files.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// Slots run in declaration order and share one service: the first test starts it, later ones
// expect it running, and the last crashes and restarts it. Each slot makes its own controller.
class TestServiceLink : public QObject
{
    Q_OBJECT

    TestEnvironment environment;
    // The service's application folder; removed with the test object.
    QTemporaryDir folder;
    // Made in initTestCase but started only by the first test.
    std::unique_ptr<ServiceStandIn> service;

    QString program(const QString& name) const { return folder.filePath(name); }

private slots:
    void initTestCase()
    {
        // The application folder of the service: the testbed's programs and one that waits. Copies,
        // since the service runs nothing that lies outside its folder, links followed.
        QVERIFY(QFile::copy(QStringLiteral(VELMORA_APP_DIR "/network-tool"), program(QStringLiteral("network-tool"))));
        QVERIFY(QFile::copy(QStringLiteral(VELMORA_APP_DIR "/killswitch"), program(QStringLiteral("killswitch"))));
        // sleep as openvpn: with the argument "600" it runs for ten minutes, long enough to be
        // killed or stopped by the test.
        QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), program(QStringLiteral("openvpn"))));
        // Built here; start is left to the test.
        service = std::make_unique<ServiceStandIn>(folder.path());
    }

    // A command given while no service runs is buffered and runs once the controller connects.
    void commandsWaitForTheServiceThenRun()
    {
        MessageCapture capture;
        ServiceController controller(true);
        QSignalSpy initial(&controller, &ServiceController::initialConnectionStatusChanged);
        // The status is reported once while the service is still down.
        QTRY_COMPARE(initial.count(), 1);

        ServiceProcess tool(QStringLiteral("network-tool"));
        QSignalSpy started(&tool, &ServiceProcess::started);
        QSignalSpy finished(&tool, &ServiceProcess::finished);
        tool.start({program(QStringLiteral("network-tool")), QStringLiteral("--ipv6"), QStringLiteral("disable")});
        // The command waits in the controller's buffer rather than failing.
        QCOMPARE(controller.bufferedCommands().count(), 1);

        QVERIFY(service->start());
        QTRY_VERIFY_WITH_TIMEOUT(controller.connectedToService(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
        QCOMPARE(started.count(), 1);
        // The first argument of finished is the exit code; 0 means the tool ran the buffered
        // command.
        QCOMPARE(finished.first().first().toInt(), 0);
        // network-tool logs its arguments under the data path, which shows both arguments arrived.
        QVERIFY(QString::fromUtf8(fileContents(ApplicationPaths::dataPath() + QStringLiteral("/network-tool.log"))).contains(QStringLiteral("\"--ipv6\" \"disable\"")));
        // Connecting later does not report the initial status again.
        QCOMPARE(initial.count(), 1);
        QVERIFY(capture.messages(QtWarningMsg).contains(QStringLiteral("ServiceController: Reopen connection")));
    }

    void eventsReachOnlyTheirProgram()
    {
        // The service is still running from the previous test.
        ServiceController controller(true);
        QTRY_VERIFY(controller.connectedToService());
        ServiceProcess killswitch(QStringLiteral("killswitch"));
        VpnProcess openvpn(QStringLiteral("openvpn"));
        QSignalSpy killswitchFinished(&killswitch, &ServiceProcess::finished);
        QSignalSpy openvpnStarted(&openvpn, &ServiceProcess::started);
        QSignalSpy openvpnFinished(&openvpn, &ServiceProcess::finished);

        openvpn.start({program(QStringLiteral("openvpn")), QStringLiteral("600")});
        QTRY_COMPARE(openvpnStarted.count(), 1);
        // The test expects 2 while the program runs and 0 once it has ended.
        QCOMPARE(openvpn.state(), 2);
        // Bad arguments: the kill switch refuses before touching any firewall.
        killswitch.start({program(QStringLiteral("killswitch")), QStringLiteral("bogus")});
        QTRY_COMPARE(killswitchFinished.count(), 1);
        QVERIFY(killswitchFinished.first().first().toInt() != 0);
        // The kill switch's end does not reach the other program.
        QCOMPARE(openvpnFinished.count(), 0);

        openvpn.kill();
        QTRY_COMPARE(openvpnFinished.count(), 1);
        QCOMPARE(openvpn.state(), 0);
        // Nor does openvpn's end reach the kill switch.
        QCOMPARE(killswitchFinished.count(), 1);

        // The same object starts again after a kill, so started counts 2.
        openvpn.start({program(QStringLiteral("openvpn")), QStringLiteral("600")});
        QTRY_COMPARE(openvpnStarted.count(), 2);
        // Stopping with an empty command also ends the program.
        openvpn.stopCommand(QString());
        QTRY_COMPARE(openvpnFinished.count(), 2);
    }

    void programsOutsideTheFolderAreRefused()
    {
        ServiceController controller(true);
        QTRY_VERIFY(controller.connectedToService());
        ServiceProcess outside(QStringLiteral("true"));
        QSignalSpy error(&outside, &ServiceProcess::error);
        // /bin/true lies outside the folder: the service answers with an error and a non-zero code
        // instead of starting it.
        outside.start({QStringLiteral("/bin/true")});
        QTRY_COMPARE(error.count(), 1);
        QVERIFY(error.first().first().toInt() != 0);
    }

    void serviceRestartUnderARunningClient()
    {
        MessageCapture capture;
        const QString log = ApplicationPaths::dataPath() + QStringLiteral("/vpn-service.log");
        // Counts session lines in the service log, which keeps lines from earlier tests and runs.
        const auto sessions = [&log] { return QString::fromUtf8(fileContents(log)).count(QStringLiteral("init: connection")); };
        const int earlierSessions = sessions();
        ServiceController controller(true);
        QSignalSpy connected(&controller, &ServiceController::connected);
        QSignalSpy disconnected(&controller, &ServiceController::disconnected);
        QTRY_COMPARE(connected.count(), 1);
        // The service logs this client's session when it has read it, a moment after the link is up.
        QTRY_COMPARE(sessions(), earlierSessions + 1);
        const int sessionsBefore = sessions();

        // The controller notices the loss and logs it as critical.
        service->crash();
        QTRY_COMPARE(disconnected.count(), 1);
        QVERIFY(capture.messages(QtCriticalMsg).contains(QStringLiteral("ServiceController: Connection lost")));
        ServiceProcess tool(QStringLiteral("network-tool"));
        QSignalSpy finished(&tool, &ServiceProcess::finished);
        // Given while disconnected, so it is buffered until the restart.
        tool.start({program(QStringLiteral("network-tool")), QStringLiteral("after-restart")});

        QVERIFY(service->start());
        QTRY_COMPARE_WITH_TIMEOUT(connected.count(), 2, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
        // After the reconnect the log shows no further session for this client.
        QCOMPARE(sessions(), sessionsBefore);
    }
};

// QtTest main with a non-GUI application object.
QTEST_GUILESS_MAIN(TestServiceLink)
#include "tst_service_link.moc"
