// The stand-in service killed and started again under a running controller, idle and with a
// tunnel up: the channel comes back by itself, every command given meanwhile reaches the new
// service once and in order, and the state shown is the real one. Runs inside testbed-run.
#include "message_capture.h"
#include "service_command.h"
#include "tunnel_fixture.h"

#include "settings/status_settings.h"
#include "vpn/vpn_client.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace E2e;

class TestServiceRestartE2e : public QObject
{
    Q_OBJECT

    TunnelFixture fixture;
    // The service this test started in place of the testbed's, once it has killed that one.
    std::unique_ptr<QProcess> service;

    qint64 servicePid() const
    {
        return service ? service->processId() : testbed("VELMORA_TESTBED_SERVICE_PID").toLongLong();
    }

    // Kills the running service and waits until the controller has noticed.
    void killService()
    {
        QSignalSpy lost(fixture.controller.get(), &ServiceController::disconnected);
        const qint64 pid = servicePid();
        QVERIFY(isAlive(pid));
        if (service) {
            service->kill();
            QVERIFY(service->waitForFinished());
        } else {
            killProgram(pid);
        }
        QVERIFY(lost.wait(10000));
        QVERIFY(!fixture.controller->connectedToService());
    }

    void startService()
    {
        service = std::make_unique<QProcess>();
        service->setStandardOutputFile(QProcess::nullDevice());
        service->setStandardErrorFile(QProcess::nullDevice());
        service->start(testbed("VELMORA_APP_DIR") + QStringLiteral("/vpn-service"), {});
        QVERIFY(service->waitForStarted());
        // The controller tries again every 3 s by itself.
        QTRY_VERIFY_WITH_TIMEOUT(fixture.controller->connectedToService(), 10000);
        QVERIFY(fixture.events.open());
    }

    // The block lifted, the user's DNS back and nothing left to repair.
    void expectProtectionGone(const QStringList& user)
    {
        QTRY_VERIFY_WITH_TIMEOUT(!killSwitchActive(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(userDnsEntries(), user, dnsSwitchTimeout);
        QTRY_VERIFY(!StatusSettings().killswitchActivated());
        QTRY_VERIFY(!StatusSettings().dnsActivated());
    }

    static QStringList rawJournal()
    {
        QFile file(testbed("VELMORA_SERVICE_JOURNAL"));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private slots:
    void initTestCase()
    {
        if (serverAddress().isEmpty() || testbed("VELMORA_TESTBED_SERVICE_PID").isEmpty())
            QSKIP("needs the tunnel testbed (testbed/net/testbed-run)");
        QVERIFY(fixture.start());
    }

    void init()
    {
        fixture.reset();
    }

    void cleanup()
    {
        fixture.tearDown();
    }

    // A connection asked for while the service is away starts once it is back.
    void restartedWhileIdle()
    {
        const QStringList user = userDnsEntries();
        MessageCapture capture;
        killService();
        QVERIFY(capture.messages(QtCriticalMsg).contains(QStringLiteral("ServiceController: Connection lost")));
        QCOMPARE(fixture.core->state(), ConnectionState::Disconnected);

        const int before = journal().size();
        fixture.core->setVpnServerIp(serverAddress(), QStringLiteral("Testbed"));
        fixture.core->connectToVpn();
        QTRY_VERIFY(!fixture.controller->bufferedCommands().isEmpty());
        const QStringList buffered = fixture.controller->bufferedCommands();
        QVERIFY(fixture.core->state() != ConnectionState::Connected);
        QCOMPARE(journal().size(), before);

        startService();
        QVERIFY(fixture.waitForState(ConnectionState::Connected));
        QVERIFY(fixture.controller->bufferedCommands().isEmpty());
        // Each command given while away arrived once, first and in its order.
        QStringList sent;
        for (const QString& command : buffered) {
            if (!serviceCommandForm(command).isEmpty())
                sent.append(serviceCommandForm(command));
        }
        QVERIFY(!sent.isEmpty());
        QCOMPARE(journal().mid(before, sent.size()), sent);
        QTRY_VERIFY_WITH_TIMEOUT(killSwitchActive(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(ethernetServers().contains(tunnelDns), dnsSwitchTimeout);
        QCOMPARE(rawJournal().count(QStringLiteral("init: connection")), 1);

        fixture.core->disconnectFromVpn();
        QVERIFY(fixture.waitForState(ConnectionState::Disconnected));
        QTRY_VERIFY_WITH_TIMEOUT(!killSwitchActive(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(userDnsEntries(), user, dnsSwitchTimeout);
    }

    // The tunnel does not depend on the service: it stays up, and a disconnect while the service
    // is away ends it; the protection comes off as soon as the service is back.
    void restartedWhileConnected()
    {
        const QStringList user = userDnsEntries();
        QVERIFY(fixture.connectTo(serverAddress()));
        QTRY_VERIFY_WITH_TIMEOUT(killSwitchActive(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(ethernetServers().contains(tunnelDns), dnsSwitchTimeout);
        const QList<qint64> tunnels = fixture.events.started.value(QStringLiteral("openvpn"));
        QVERIFY(!tunnels.isEmpty());
        const qint64 tunnel = tunnels.last();

        killService();
        QTest::qWait(1000);
        QCOMPARE(fixture.core->state(), ConnectionState::Connected);
        QVERIFY(isAlive(tunnel));

        const int before = journal().size();
        fixture.core->disconnectFromVpn();
        QVERIFY(fixture.waitForState(ConnectionState::Disconnected, 30000));
        QTRY_VERIFY_WITH_TIMEOUT(!isAlive(tunnel), 10000);
        QStringList expected{QStringLiteral("killswitch disable all"), (QStringList{QStringLiteral("dns"), QStringLiteral("user")} + user).join(QLatin1Char(' '))};
        QStringList waiting;
        for (const QString& command : fixture.controller->bufferedCommands())
            waiting.append(serviceCommandForm(command));
        QVERIFY2(waiting.contains(expected.first()), qPrintable(waiting.join(QLatin1Char('\n'))));
        // Nothing can take the protection off while the service is away.
        QVERIFY(killSwitchActive());

        startService();
        expectProtectionGone(user);
        QStringList arrived;
        for (const QString& command : journal().mid(before)) {
            if (expected.contains(command))
                arrived.append(command);
        }
        QCOMPARE(arrived, expected);
        QCOMPARE(fixture.core->state(), ConnectionState::Disconnected);
        QCOMPARE(rawJournal().count(QStringLiteral("init: connection")), 1);
    }

    // A client that died with protection on, started again while the service is away: the
    // records stay until the service is back, and then the repair runs.
    void startedWhileTheServiceIsMissing()
    {
        const QStringList user = userDnsEntries();
        QVERIFY(fixture.connectTo(serverAddress()));
        QTRY_VERIFY_WITH_TIMEOUT(killSwitchActive(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(ethernetServers().contains(tunnelDns), dnsSwitchTimeout);
        killService();
        // The client goes too, and with it what it meant to send.
        fixture.core.reset();
        fixture.controller.reset();
        QVERIFY(killSwitchActive());
        QVERIFY(StatusSettings().killswitchActivated());

        fixture.controller = std::make_unique<ServiceController>(true);
        fixture.makeCore();
        fixture.core->repairProtectionState();
        QTest::qWait(1000);
        QVERIFY(StatusSettings().killswitchActivated());
        QVERIFY(StatusSettings().dnsActivated());
        QVERIFY(killSwitchActive());

        startService();
        expectProtectionGone(user);
    }
};

QTEST_GUILESS_MAIN(TestServiceRestartE2e)
#include "tst_service_restart_e2e.moc"
