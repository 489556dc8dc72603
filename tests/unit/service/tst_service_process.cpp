/*
 * Tests how programs run through the service: ServiceEvent parsing, ServiceProcess and VpnProcess
 * following their runs, refusal of unsafe arguments, and KillSwitch sending one command after
 * another. One ServiceController, connected to a shared FakeService in initTestCase, lives for the
 * whole run. deliver imitates the service's output by emitting the controller's processOutput
 * directly, while every start is really sent over the socket. init clears what the service
 * received, so each slot counts only its own commands.
 */
#include "base/utils.h"
#include "fake_service.h"
#include "message_capture.h"
#include "service/kill_switch.h"
#include "service/service_controller.h"
#include "service/service_event.h"
#include "service/vpn_process.h"

#include <QSignalSpy>
#include <QtTest>

class TestServiceProcess : public QObject
{
    Q_OBJECT

    FakeService service;
    // Created in initTestCase once the listener is up, so the first connection attempt succeeds.
    // It is also kept for later slots to emit its signals.
    std::unique_ptr<ServiceController> controller;

    // Skips the socket and the frame splitting, so event texts are given without a terminator.
    void deliver(const QString& message) { emit controller->processOutput(message); }

private slots:
    void initTestCase()
    {
        QVERIFY(service.listen());
        controller = std::make_unique<ServiceController>(true);
        QTRY_VERIFY(controller->connectedToService());
        QTRY_COMPARE(service.received, QStringList{QStringLiteral("init: connection")});
    }

    void init() { service.received.clear(); }

    // An event is a kind word, a colon, and comma-separated fields. The second field is the code
    // and the last field is the name; with a single field, that field is the name and the code is
    // 0. A code that does not parse becomes 0, and fields beyond these are ignored. Any other
    // prefix, even one differing only in letter case, gives None with an empty name and code 0.
    void events_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("kind");
        QTest::addColumn<uint>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("started") << "started:42,0,killswitch" << int(ServiceEvent::Started) << 0u << "killswitch";
        QTest::newRow("start failed") << "started:0,5,dns" << int(ServiceEvent::Started) << 5u << "dns";
        QTest::newRow("finished") << "finished:42,3,killswitch" << int(ServiceEvent::Finished) << 3u << "killswitch";
        QTest::newRow("only the name") << "finished:killswitch" << int(ServiceEvent::Finished) << 0u << "killswitch";
        QTest::newRow("unparsable code") << "finished:1,x,dns" << int(ServiceEvent::Finished) << 0u << "dns";
        QTest::newRow("extra fields") << "finished:1,2,3,openvpn" << int(ServiceEvent::Finished) << 2u << "openvpn";
        QTest::newRow("output line") << "output:dns,Set DNS" << int(ServiceEvent::None) << 0u << "";
        QTest::newRow("case matters") << "Started:1,0,dns" << int(ServiceEvent::None) << 0u << "";
    }

    void events()
    {
        QFETCH(QString, message);
        QFETCH(int, kind);
        QFETCH(uint, code);
        QFETCH(QString, name);
        const ServiceEvent event = ServiceEvent::parse(message);
        QCOMPARE(int(event.kind), kind);
        QCOMPARE(event.code, code);
        QCOMPARE(event.name, name);
    }

    // state() is compared as a number. This test expects 1 right after start is sent, 2 once a
    // started event with a pid arrives, and 0 after the run ends or is refused.
    void processFollowsItsOwnEvents()
    {
        ServiceProcess killswitch(QStringLiteral("killswitch"));
        ServiceProcess dns(QStringLiteral("dns"));
        QSignalSpy started(&killswitch, &ServiceProcess::started);
        QSignalSpy error(&killswitch, &ServiceProcess::error);
        QSignalSpy finished(&killswitch, &ServiceProcess::finished);
        QSignalSpy dnsFinished(&dns, &ServiceProcess::finished);

        killswitch.start({QStringLiteral("/opt/velmora/killswitch"), QStringLiteral("disable"), QStringLiteral("all")});
        QCOMPARE(killswitch.state(), 1);
        // The first field of started is the run's pid, which is kept. pid() below later reads it
        // back as 8.
        deliver(QStringLiteral("started:7,0,killswitch"));
        QCOMPARE(killswitch.state(), 2);
        QCOMPARE(started.count(), 1);
        // An event for another name leaves killswitch's state as it is.
        deliver(QStringLiteral("finished:7,0,dns"));
        QCOMPARE(killswitch.state(), 2);
        QCOMPARE(dnsFinished.count(), 0); // no run of its own
        // The late end of an earlier run of the same program is not this run's.
        deliver(QStringLiteral("finished:6,1,killswitch"));
        QCOMPARE(killswitch.state(), 2);
        QCOMPARE(finished.count(), 0);
        // Only a finished event with the kept pid ends the run. Its code, 4 here, becomes
        // finished's argument.
        deliver(QStringLiteral("finished:7,4,killswitch"));
        QCOMPARE(killswitch.state(), 0);
        QCOMPARE(finished.first().first().toInt(), 4);

        killswitch.start({QStringLiteral("/opt/velmora/killswitch")});
        // Before the start is answered an end can only be another run's.
        deliver(QStringLiteral("finished:7,0,killswitch"));
        QCOMPARE(killswitch.state(), 1);
        // A started event with pid 0 and a nonzero code is a refused start. State goes back to 0
        // and error carries 5. finished is not emitted again and stays at the one end seen
        // earlier.
        deliver(QStringLiteral("started:0,5,killswitch"));
        QCOMPARE(killswitch.state(), 0);
        QCOMPARE(error.first().first().toInt(), 5);
        QCOMPARE(finished.count(), 1);
        // Two starts have gone over the socket so far, the two accepted ones above.
        QTRY_COMPARE(service.received.count(), 2);

        // A start refused on the client's side sends nothing and leaves a running run alone.
        killswitch.start({QStringLiteral("/opt/velmora/killswitch")});
        deliver(QStringLiteral("started:8,0,killswitch"));
        // This argument holds a quote, so the start is refused before anything is sent, and the
        // state and pid 8 of the running run are kept.
        killswitch.start({QStringLiteral("/opt/velmora/killswitch"), QStringLiteral("a\"b")});
        QCOMPARE(killswitch.state(), 2);
        QCOMPARE(killswitch.pid(), qint64(8));
        // Three commands in all: the two earlier starts and the accepted one at the top of this
        // block.
        QTRY_COMPARE(service.received.count(), 3);
    }

    void wireTexts()
    {
        VpnProcess openvpn(QStringLiteral("openvpn"));
        // Every argument is wrapped in double quotes, and an empty argument becomes a bare pair of
        // quotes. The stop text names the process in angle brackets and does not contain
        // stopCommand's argument. kill is sent as a start of a kill request for the name.
        openvpn.start({QStringLiteral("/opt/velmora/openvpn"), QStringLiteral("--config"), QString()});
        openvpn.stopCommand(QStringLiteral("ignored"));
        openvpn.kill();
        QTRY_COMPARE(service.received, (QStringList{QStringLiteral("start: \"/opt/velmora/openvpn\" \"--config\" \"\""),
                                                   QStringLiteral("stop: <openvpn>"), QStringLiteral("start: <kill openvpn>")}));
    }

    void killEventOfAVpnProcess()
    {
        VpnProcess openvpn(QStringLiteral("openvpn"));
        QSignalSpy allKilled(&openvpn, &VpnProcess::allKilled);
        QSignalSpy finished(&openvpn, &ServiceProcess::finished);
        openvpn.start({QStringLiteral("/opt/velmora/openvpn")});
        deliver(QStringLiteral("started:1,0,openvpn"));
        // onProcessOutput is called directly with a command text and a message. A kill for this
        // process's own name emits allKilled, and the finished message with the matching pid ends
        // the run.
        openvpn.onProcessOutput(QStringLiteral("<kill openvpn>"), QStringLiteral("finished:1,0,openvpn"));
        QCOMPARE(allKilled.count(), 1);
        QCOMPARE(finished.count(), 1);
        // A kill for another name does not emit allKilled again. Only the first start ever reached
        // the service.
        openvpn.onProcessOutput(QStringLiteral("<kill dns>"), QStringLiteral("finished:1,0,openvpn"));
        QCOMPARE(allKilled.count(), 1);
        QTRY_COMPARE(service.received.size(), 1);
    }

    // Each row holds a character that would end the quoted argument or the wire line. After a line
    // feed, the rest of the text would read as a separate command.
    void unsafeArgumentsAreNeverSent_data()
    {
        QTest::addColumn<QString>("argument");
        QTest::newRow("quote") << "a\" \"b";
        QTest::newRow("line feed") << "a\nstart: \"/bin/sh\"";
        QTest::newRow("carriage return") << "a\rb";
    }

    void unsafeArgumentsAreNeverSent()
    {
        QFETCH(QString, argument);
        ServiceProcess dns(QStringLiteral("dns"));
        QSignalSpy error(&dns, &ServiceProcess::error);
        MessageCapture capture;
        dns.start({QStringLiteral("/opt/velmora/dns"), QStringLiteral("vpn"), argument});
        QCOMPARE(error.count(), 1);
        // The refusal happens inside start: error carries invalidCommandLine, the state stays 0
        // and a warning is logged. The short wait then gives any stray write time to arrive before
        // the check that none did.
        QCOMPARE(error.first().first().toInt(), ServiceProcess::invalidCommandLine);
        QCOMPARE(dns.state(), 0);
        QVERIFY(capture.messages(QtWarningMsg).contains(QStringLiteral("dns: Refused to start, an argument holds a quote or a line break")));
        QTest::qWait(100);
        QCOMPARE(service.received, QStringList());
    }

    void killSwitchCommandsAndResults()
    {
        KillSwitch killSwitch;
        QSignalSpy applied(&killSwitch, &KillSwitch::applied);
        QSignalSpy failed(&killSwitch, &KillSwitch::failed);
        MessageCapture capture;
        // The third argument allows local devices. true adds local as the last argument, and false
        // adds an empty one.
        killSwitch.enable(QStringLiteral("10.8.0.6"), QStringLiteral("198.51.100.7"), true);
        QVERIFY(killSwitch.isEnabled());
        killSwitch.enable(QStringLiteral("10.8.0.6"), QStringLiteral("198.51.100.7"), false);
        killSwitch.disable();
        // isEnabled turns false at once, while none of the three runs has ended yet.
        QVERIFY(!killSwitch.isEnabled());
        // Expected commands are built with the same Utils helpers for the executable name and
        // quoting, not with a fixed path.
        const QString path = Utils::quoted(Utils::executableName(QStringLiteral("killswitch"), true));
        const QStringList commands{QStringLiteral("start: %1 \"enable\" \"all\" \"198.51.100.7\" \"local\"").arg(path),
                                   QStringLiteral("start: %1 \"enable\" \"all\" \"198.51.100.7\" \"\"").arg(path),
                                   QStringLiteral("start: %1 \"disable\" \"all\"").arg(path)};
        QVERIFY(capture.messages(QtInfoMsg).contains(
            QStringLiteral("KillSwitch: Activate protection, VPN internal IP '10.8.0.6', VPN public IP: '198.51.100.7', allow local devices: 'true'")));
        QVERIFY(capture.messages(QtInfoMsg).contains(QStringLiteral("KillSwitch: Disable protection")));

        // One run at a time: each command goes out when the run before it has ended.
        QTRY_COMPARE(service.received, commands.mid(0, 1));
        // A started event alone does not release the next command; only the end of the run does.
        deliver(QStringLiteral("started:9,0,killswitch"));
        QTest::qWait(100);
        QCOMPARE(service.received, commands.mid(0, 1));
        // The nonzero code in this end marks the first enable as failed and lets the second
        // command go out.
        deliver(QStringLiteral("finished:9,3,killswitch"));
        QTRY_COMPARE(service.received, commands.mid(0, 2));
        deliver(QStringLiteral("started:10,0,killswitch"));
        deliver(QStringLiteral("finished:10,0,killswitch"));
        QTRY_COMPARE(service.received, commands);
        // An end for another name with an older pid changes none of the results.
        deliver(QStringLiteral("finished:9,0,dns"));
        // Each end tells what its own run did: the first enable failed, the second worked.
        QCOMPARE(failed.count(), 1);
        // The boolean argument tells which command the result is for: true for an enable, false
        // for a disable.
        QCOMPARE(failed.first().first().toBool(), true);
        QCOMPARE(applied.count(), 1);
        QCOMPARE(applied.first().first().toBool(), true);
        // Still busy, because the disable has been sent but its run has not ended.
        QVERIFY(killSwitch.isBusy());
        deliver(QStringLiteral("started:11,0,killswitch"));
        deliver(QStringLiteral("finished:11,0,killswitch"));
        // The disable's clean end gives the second applied, with false, and leaves nothing
        // pending.
        QCOMPARE(applied.count(), 2);
        QCOMPARE(applied.last().first().toBool(), false);
        QVERIFY(!killSwitch.isBusy());

        // A failed enable with nothing after it: no protection is claimed.
        killSwitch.enable(QStringLiteral("10.8.0.6"), QStringLiteral("198.51.100.7"), true);
        QTRY_COMPARE(service.received.size(), commands.size() + 1);
        // A refused start, pid 0 with code 2, counts as a failed enable, and isEnabled stays
        // false.
        deliver(QStringLiteral("started:0,2,killswitch"));
        QCOMPARE(failed.count(), 2);
        QVERIFY(!killSwitch.isEnabled());
    }

    // A run whose end can no longer be reported (the service went away) holds up nothing; a
    // refused start counts as an end too.
    void waitingRunsAfterAnEndThatNeverComes()
    {
        // With one run at a time, the second and third starts wait in order behind the first. Only
        // one command is sent until a run counts as ended.
        ServiceProcess dns(QStringLiteral("dns"));
        dns.setOneRunAtATime(true);
        dns.start({QStringLiteral("/opt/velmora/dns"), QStringLiteral("vpn"), QStringLiteral("a@10.8.0.1")});
        dns.start({QStringLiteral("/opt/velmora/dns"), QStringLiteral("user"), QStringLiteral("a@")});
        dns.start({QStringLiteral("/opt/velmora/dns"), QStringLiteral("reset")});
        QTRY_COMPARE(service.received.size(), 1);
        // Emitting disconnected directly makes the pending run count as ended, so the next waiting
        // start is sent even though no finished event came.
        emit controller->disconnected();
        QTRY_COMPARE(service.received.size(), 2);
        QVERIFY(service.received.last().contains(QLatin1String("\"user\"")));
        // The second run's refused start also counts as its end and releases the third.
        deliver(QStringLiteral("started:0,5,dns"));
        QTRY_COMPARE(service.received.size(), 3);
        QVERIFY(service.received.last().contains(QLatin1String("\"reset\"")));
        deliver(QStringLiteral("started:3,0,dns"));
        deliver(QStringLiteral("finished:3,0,dns"));
        // The last run ends through the normal started and finished pair and returns to state 0.
        QCOMPARE(dns.state(), 0);
    }
};

QTEST_GUILESS_MAIN(TestServiceProcess)
#include "tst_service_process.moc"
