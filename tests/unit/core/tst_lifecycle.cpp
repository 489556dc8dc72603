// Random sequences of user actions and faults against the real controller, kill switch, dns
// program and tunnel client, with a modelled service and tunnel program; after every step the
// protection the service really holds is compared with what the client shows and stores.
#include "test_environment.h"

#include "dns_fixture.h"
#include "lifecycle_service.h"

#include "base/application_paths.h"
#include "base/logger.h"
#include "core/vpn_core.h"
#include "service/service_controller.h"
#include "service/service_process.h"
#include "settings/general_settings.h"
#include "settings/status_settings.h"
#include "vpn/openvpn_client.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QtTest>

#include <cstdio>
#include <memory>

namespace {

// The real OpenVPN client; only the program's file and the attempt's deadline are the test's.
class ModelClient : public OpenVpnClient
{
public:
    ModelClient(const LifecycleService& service, QObject* parent)
        : OpenVpnClient(parent)
    {
        setAttemptDeadline(500);
        setStopDeadline(800);
        // The played tunnels all live in this process; the service knows which socket is whose.
        tcpServer.setPeerCheck([&service](quint16 peerPort, quint16, qint64 pid) { return service.holdsManagementSocket(pid, peerPort); });
    }
    // Every tunnel start uses the empty file created in initTestCase; the program itself is played
    // by the service.
    QString executablePath() const override { return programPath; }

    static QString programPath;
};

QString ModelClient::programPath;

// Server "A" answers the port search, server "B" does not.
const QString serverA = QStringLiteral("127.0.0.77");
const QString serverB = QStringLiteral("127.0.0.78");

// States in which the client is still on its way somewhere; isQuiet refuses to settle while the
// core is in one of them.
bool transitional(ConnectionState::Id state)
{
    switch (state) {
    case ConnectionState::Preparing:
    case ConnectionState::Connecting:
    case ConnectionState::Disconnecting:
    case ConnectionState::Reconnecting:
        return true;
    default:
        return false;
    }
}

// "connect" appears three times and "disconnect" twice, so random draws pick them more often than
// any other user step.
const QStringList userSteps{
    QStringLiteral("connect"), QStringLiteral("connect"), QStringLiteral("connect"), QStringLiteral("disconnect"),
    QStringLiteral("disconnect"), QStringLiteral("server A"), QStringLiteral("server B"), QStringLiteral("kill switch"),
    QStringLiteral("transport udp"), QStringLiteral("transport tcp"), QStringLiteral("transport auto"), QStringLiteral("sign out"),
    QStringLiteral("sign in"), QStringLiteral("answer"), QStringLiteral("quit"), QStringLiteral("restart without service"),
};
// "crash" appears twice among the faults. These are the only steps perform still runs while no
// client exists.
const QStringList faultSteps{
    QStringLiteral("crash"), QStringLiteral("crash"), QStringLiteral("refuse next"), QStringLiteral("crash next"),
    QStringLiteral("silent next"), QStringLiteral("service lost"), QStringLiteral("slow protection"),
    QStringLiteral("fast protection"), QStringLiteral("fail kill switch"), QStringLiteral("fail dns"), QStringLiteral("late end"),
};

} // namespace

class TestLifecycle : public QObject
{
    Q_OBJECT

public:
    // Printed by main after QtTest's own output, totalled over every sequence run.
    QString summary() const
    {
        return QStringLiteral("lifecycle: %1 sequences, %2 steps, %3 violations").arg(totalSequences).arg(totalSteps).arg(totalViolations);
    }

private:
    TestEnvironment environment;
    LifecycleService service;
    QTcpServer answeringPort;
    std::unique_ptr<ServiceController> controller;
    std::unique_ptr<VpnCore> core;
    // Adapter DNS right after the reset; any later difference from it counts as the tunnel's DNS
    // being on the adapters.
    QStringList originalDns;
    QString chosenServer = serverA;
    // Whether the kill-switch event dialog would be on screen. check counts it as protection the
    // client shows.
    bool eventShowing = false;
    // Last marker sent with "sync" and last one echoed back. settle waits until the echo catches
    // up.
    int syncMarker = 0;
    int syncedMarker = 0;
    // Set when a dns program run was made to fail. Tunnel DNS left on the adapters is excused
    // until they read back as original, which clears it in check.
    bool dnsFailureSeen = false;
    QStringList steps;
    QStringList violations;
    int totalSequences = 0;
    int totalSteps = 0;
    int totalViolations = 0;

    // What the adapters hold, read straight from the registry stand-in.
    static QStringList adapterDns()
    {
        QStringList servers;
        // Both name-server entries of each of the three adapters, in a fixed order, so two reads
        // compare equal only when nothing changed.
        for (const QString& guid : {DnsFixture::ethernet, DnsFixture::tap, DnsFixture::wifi})
            servers << RegistryFixture::nameServer(guid, true) << RegistryFixture::nameServer(guid, false);
        return servers;
    }

    void makeController()
    {
        controller = std::make_unique<ServiceController>(true);
        // A short retry interval, so a dropped channel is rejoined within the settle window.
        controller->setRetryInterval(100);
        connect(controller.get(), &ServiceController::processOutput, this, [this](const QString& message) {
            // Echoes arrive as "synced:<n>"; mid(7) drops the seven-character prefix, so
            // "synced:12" sets the marker to 12.
            if (message.startsWith(QLatin1String("synced:")))
                syncedMarker = message.mid(7).toInt();
        });
    }

    // What the application does at start: the controller, then the repair of a crashed session.
    void start()
    {
        // initTestCase makes the first controller. quit destroys it, so a start after quit makes a
        // new one.
        if (!controller)
            makeController();
        core = std::make_unique<VpnCore>();
        // Short delays and a one-second port search keep each step well inside settle's 15-second
        // limit.
        core->setReconnectDelay(20);
        core->setPortSearchSeconds(1);
        core->setAutoReconnectionOnError(true);
        // Every client is a ModelClient, whatever protocol the core asks for.
        core->setClientFactory([this](NetworkProtocol::Value, QObject* parent) -> VpnClient* { return new ModelClient(service, parent); });
        connect(core.get(), &VpnCore::killSwitchEventActivated, this, [this] { eventShowing = true; });
        connect(core.get(), &VpnCore::killSwitchEventEnded, this, [this] { eventShowing = false; });
        // The sign-in state comes from the stored credentials, so a "sign out" before a restart
        // carries over.
        core->onUserLogged(GeneralSettings::instance()->vaildCredentials());
        core->setVpnServerIp(chosenServer, QStringLiteral("Model"));
        core->repairProtectionState();
    }

    // What the application does at quit; the channel goes with the process.
    void quit()
    {
        // The core is destroyed before the controller, the reverse of the order start builds them
        // in.
        core->quit(5000);
        core.reset();
        controller.reset();
        // Its dialog went with the process.
        eventShowing = false;
    }

    // Shuts down any client and waits for the fakes to rest. It then restores the registry,
    // adapters, stored status, settings and the service's fault knobs, and starts a fresh client,
    // so every sequence begins from the same world.
    void resetWorld()
    {
        if (core)
            quit();
        settle();
        environment.clearRegistry();
        DnsFixture::addAdapters();
        // Without the saved DNS file there is nothing left over from a previous sequence for the
        // client to restore.
        QFile::remove(ApplicationPaths::dnsDataFilePath());
        StatusSettings().clear();
        GeneralSettings* settings = GeneralSettings::instance();
        settings->setNetworkProtocol(NetworkProtocol::OpenVpnUdp);
        settings->setUdpPortIndex(1);
        settings->setUserName(QStringLiteral("user"));
        settings->setPassword(QStringLiteral("secret"));
        settings->setKillswitchEnabled(true);
        settings->setAllowAccessToLocalDevices(true);
        service.nextStart = LifecycleService::TunnelStart::Normal;
        service.protectionDelayMs = 0;
        service.killSwitchFailures = 0;
        service.dnsFailures = 0;
        service.journal.clear();
        // The baseline is read after the adapters are re-added, so it holds the user's own DNS.
        originalDns = adapterDns();
        chosenServer = serverA;
        eventShowing = false;
        dnsFailureSeen = false;
        start();
    }

    // Every ServiceProcess owned by the core must report state 0. With no core, nothing of the
    // client can still be running.
    bool runsEnded() const
    {
        if (!core)
            return true;
        const QList<ServiceProcess*> processes = core->findChildren<ServiceProcess*>();
        return std::all_of(processes.cbegin(), processes.cend(), [](const ServiceProcess* process) { return process->state() == 0; });
    }

    bool isQuiet() const
    {
        // With no controller there is no channel to wait for, so only the service's own delayed
        // work matters.
        if (!controller)
            return service.idle();
        // A client still showing Connected after its tunnel went has that end yet to notice.
        const bool noticing = core && core->state() == ConnectionState::Connected && service.upTunnels() == 0;
        // Quiet needs the service idle with a client attached, the channel up, all runs ended, no
        // pending notice of a lost tunnel, and the core neither in a transitional state nor
        // holding a scheduled connection.
        return service.quiet() && controller->connectedToService() && runsEnded() && !noticing
            && (!core || (!transitional(core->state()) && !core->connectionScheduled()));
    }

    // Until nothing moves any more: the fakes have nothing left to do and the client rests. A
    // marker sent through the channel and back proves that nothing sent before is still on its
    // way; what the answers started is looked at once more.
    bool settle()
    {
        QElapsedTimer timer;
        timer.start();
        // One 15-second budget covers both this loop and the wait for the marker's echo inside it.
        while (timer.elapsed() < 15000) {
            QTest::qWait(2);
            if (!isQuiet())
                continue;
            if (!controller)
                return true;
            // The command count is taken before the marker goes out. If it changed by the time the
            // echo arrives, answers still prompted the client to send something, and the loop goes
            // on.
            const int handled = service.commands();
            const int marker = ++syncMarker;
            controller->sendCommand(QStringLiteral("sync %1").arg(marker));
            // The wait also ends if the channel drops; the outer loop then waits for quiet again.
            while (syncedMarker < marker && timer.elapsed() < 15000 && controller->connectedToService())
                QTest::qWait(1);
            QTest::qWait(1);
            if (syncedMarker >= marker && isQuiet() && service.commands() == handled)
                return true;
        }
        // Reached only after 15 seconds without a confirmed rest; check turns this into a
        // violation.
        return false;
    }

    void violate(const QString& text) { violations.append(text); }

    void check(const QString& after)
    {
        // A step that never settles is reported with the state that kept it moving, and no other
        // invariant is checked.
        if (!settle()) {
            violate(QStringLiteral("%1: never settled (state %2, service quiet %3, channel %4, runs ended %5)")
                        .arg(after, core ? connectionStateName(core->state(), true) : QStringLiteral("-"))
                        .arg(service.quiet())
                        .arg(controller && controller->connectedToService())
                        .arg(runsEnded()));
            return;
        }
        const StatusSettings store;
        const QStringList dns = adapterDns();
        // Any change from the baseline counts as tunnel DNS, on any adapter.
        const bool tunnelDnsOn = dns != originalDns;
        if (service.aliveTunnels() > 1)
            violate(QStringLiteral("%1: %2 tunnel programs alive").arg(after).arg(service.aliveTunnels()));
        // The stored kill-switch flag must always match the firewall the service really holds.
        if (store.killswitchActivated() != service.firewallOn())
            violate(QStringLiteral("%1: store says kill switch %2, firewall %3").arg(after).arg(store.killswitchActivated()).arg(service.firewallOn()));
        if (tunnelDnsOn && !store.dnsActivated())
            violate(QStringLiteral("%1: adapters on the tunnel's DNS, the store does not say so").arg(after));
        // Once the adapters are back on the user's DNS, an earlier dns failure no longer excuses
        // anything.
        if (!tunnelDnsOn)
            dnsFailureSeen = false;
        // With no client, no tunnel, block or tunnel DNS may remain, unless a dns failure explains
        // the DNS.
        if (!core) {
            if (service.aliveTunnels() != 0)
                violate(QStringLiteral("%1: a tunnel program outlived the client").arg(after));
            if (service.firewallOn())
                violate(QStringLiteral("%1: the firewall blocks after quit").arg(after));
            if (tunnelDnsOn && !dnsFailureSeen)
                violate(QStringLiteral("%1: the tunnel's DNS stayed after quit").arg(after));
            return;
        }
        const ConnectionState::Id state = core->state();
        const bool down = state == ConnectionState::Disconnected || state == ConnectionState::Error;
        if (down && service.aliveTunnels() != 0)
            violate(QStringLiteral("%1: %2 but a tunnel program is alive").arg(after, connectionStateName(state, true)));
        // Connected requires exactly one tunnel that reached its up state.
        if (state == ConnectionState::Connected && service.upTunnels() != 1)
            violate(QStringLiteral("%1: Connected without a tunnel up").arg(after));
        // The block counts as shown when the core reports protection or the event dialog is up, so
        // a block held for the dialog is not a violation.
        const bool protectionShown = core->protectionOn() || eventShowing;
        if (service.firewallOn() != protectionShown)
            violate(QStringLiteral("%1: firewall %2, client shows protection %3 (event showing %4)")
                        .arg(after)
                        .arg(service.firewallOn())
                        .arg(core->protectionOn())
                        .arg(eventShowing));
        if (down && tunnelDnsOn && !dnsFailureSeen)
            violate(QStringLiteral("%1: %2 with the tunnel's DNS on the adapters").arg(after, connectionStateName(state, true)));
        // Every Error state must carry a text for the user.
        if (state == ConnectionState::Error && core->errorText().isEmpty())
            violate(QStringLiteral("%1: Error without a text").arg(after));
    }

    void perform(const QString& step)
    {
        GeneralSettings* settings = GeneralSettings::instance();
        // "start" does nothing while a client exists, so the forced start in randomSequences is
        // harmless.
        if (step == QLatin1String("start")) {
            if (!core)
                start();
        } else if (step == QLatin1String("restart without service")) {
            if (!core)
                return;
            // The channel goes down for 400 before the quit, so the new client starts while the
            // service is away.
            service.loseChannel(400);
            quit();
            start();
        } else if (!core && faultSteps.indexOf(step) < 0) {
            return;
        } else if (step == QLatin1String("connect")) {
            core->connectToVpn();
        } else if (step == QLatin1String("disconnect")) {
            core->disconnectFromVpn();
        } else if (step.startsWith(QLatin1String("server "))) {
            // "server A" selects serverA; any other "server " step selects serverB, whose ports
            // never answer.
            chosenServer = step.endsWith(QLatin1Char('A')) ? serverA : serverB;
            core->setVpnServerIp(chosenServer, QStringLiteral("Model"));
        } else if (step == QLatin1String("kill switch")) {
            settings->setKillswitchEnabled(!settings->killswitchEnabled());
        } else if (step == QLatin1String("transport udp")) {
            settings->setNetworkProtocol(NetworkProtocol::OpenVpnUdp);
        } else if (step == QLatin1String("transport tcp")) {
            settings->setNetworkProtocol(NetworkProtocol::OpenVpnTcp);
            // TCP at port index 1, while "transport auto" below uses index 0.
            settings->setTcpPortIndex(1);
        } else if (step == QLatin1String("transport auto")) {
            settings->setNetworkProtocol(NetworkProtocol::OpenVpnTcp);
            settings->setTcpPortIndex(0);
        } else if (step == QLatin1String("sign out")) {
            // The run is left before the credentials go, and the core learns of the sign-out last.
            core->leave();
            settings->clearCredentials();
            core->onUserLogged(false);
        } else if (step == QLatin1String("sign in")) {
            settings->setUserName(QStringLiteral("user"));
            settings->setPassword(QStringLiteral("secret"));
            core->onUserLogged(true);
        } else if (step == QLatin1String("answer")) {
            // The user's answer to the kill-switch event: the block is lifted through the core.
            core->disableKillSwitch();
        } else if (step == QLatin1String("quit")) {
            quit();
        } else if (step == QLatin1String("crash")) {
            service.crashTunnels();
        } else if (step == QLatin1String("refuse next")) {
            service.nextStart = LifecycleService::TunnelStart::Refused;
        } else if (step == QLatin1String("crash next")) {
            service.nextStart = LifecycleService::TunnelStart::CrashBeforeUp;
        } else if (step == QLatin1String("silent next")) {
            service.nextStart = LifecycleService::TunnelStart::Silent;
        } else if (step == QLatin1String("service lost")) {
            service.loseChannel(150);
        } else if (step == QLatin1String("slow protection")) {
            service.protectionDelayMs = 150;
        } else if (step == QLatin1String("fast protection")) {
            service.protectionDelayMs = 0;
        } else if (step == QLatin1String("fail kill switch")) {
            // Only the next kill-switch run fails, exiting with 1 and leaving the firewall
            // unchanged.
            service.killSwitchFailures = 1;
        } else if (step == QLatin1String("fail dns")) {
            service.dnsFailures = 1;
            // Mirrors the service's failure, so check excuses the tunnel's DNS staying on the
            // adapters.
            dnsFailureSeen = true;
        } else if (step == QLatin1String("late end")) {
            service.replayOldEnd();
        } else {
            // QFAIL returns from perform, and the failure marks the running test function.
            QFAIL(qPrintable(QStringLiteral("unknown step '%1'").arg(step)));
        }
    }

    // Runs the steps, each one settled and checked; the sequence ends with the user's disconnect.
    bool runSequence(const QStringList& sequence)
    {
        resetWorld();
        steps.clear();
        violations.clear();
        for (const QString& step : sequence) {
            steps.append(step);
            perform(step);
            check(step);
            // The first violation ends the sequence, so the recorded steps reproduce it exactly.
            if (!violations.isEmpty())
                break;
        }
        if (violations.isEmpty()) {
            // Every sequence ends with a client that disconnects and lifts any block, after which
            // all protection must be gone.
            steps.append(QStringLiteral("(end) start, disconnect, answer"));
            perform(QStringLiteral("start"));
            // Safe to dereference, since the "start" step just made a client if quit had removed
            // it.
            core->disconnectFromVpn();
            core->disableKillSwitch();
            check(QStringLiteral("the end"));
            // DNS must be back on the user's servers unless a dns failure left it and was never
            // undone.
            if (violations.isEmpty() && !dnsFailureSeen && adapterDns() != originalDns)
                violate(QStringLiteral("the end: adapters not back on the user's DNS"));
        }
        ++totalSequences;
        totalSteps += steps.size();
        totalViolations += violations.size();
        return violations.isEmpty();
    }

    // The violation, the steps that reproduce it, and what the service and the client did.
    QString report() const
    {
        QFile log(Logger::instance()->logFilePath());
        QStringList tail;
        if (log.open(QIODevice::ReadOnly))
            tail = QString::fromUtf8(log.readAll()).split(QLatin1Char('\n')).mid(-1);
        // Keeps at most the last 80 lines of the client log.
        tail = tail.mid(qMax(0, tail.size() - 80));
        return QStringLiteral("violation: %1\nsteps: %2\nservice: %3\nclient log:\n%4")
            .arg(violations.join(QStringLiteral("; ")), steps.join(QStringLiteral(", ")), service.journal.join(QStringLiteral(" | ")),
                 tail.join(QLatin1Char('\n')));
    }

private slots:
    void initTestCase()
    {
        // The service must listen before the controller tries to reach it.
        QVERIFY(service.listen());
        ModelClient::programPath = environment.root() + QStringLiteral("/openvpn");
        QFile program(ModelClient::programPath);
        // The file is only created, left empty, and closed when it goes out of scope.
        QVERIFY(program.open(QIODevice::WriteOnly));
        // Server A's port search finds one of its ports open.
        for (quint16 port : GeneralSettings::instance()->tcpPorts()) {
            // Ports up to 1024 are skipped, since a test process usually cannot bind them; the
            // first port that binds on serverA ends the search.
            if (port > 1024 && answeringPort.listen(QHostAddress(serverA), port))
                break;
        }
        QVERIFY(answeringPort.isListening());
        makeController();
        // QTRY_VERIFY keeps processing events until the controller reaches the service or its
        // timeout passes.
        QTRY_VERIFY(controller->connectedToService());
    }

    void cleanupTestCase()
    {
        if (core)
            quit();
    }

    // Sequences that once broke the promise, kept as they were found.
    void namedSequences_data()
    {
        QTest::addColumn<QString>("sequence");
        // Each row is a comma-separated step list in the format runSequence's split expects.
        QTest::newRow("quit with protection held") << "connect, crash, quit, start";
        QTest::newRow("start with the service missing") << "connect, crash, restart without service";
        QTest::newRow("held block through a port search without an answer") << "transport auto, connect, server B, crash";
        QTest::newRow("connect during the reconnection wait") << "connect, crash, connect";
        QTest::newRow("an old run's end reaches the new run") << "connect, disconnect, connect, late end";
        QTest::newRow("new server while reconnecting, then disconnect") << "connect, slow protection, crash, server B, disconnect";
        QTest::newRow("slow protection, then quit") << "slow protection, connect, quit";
        QTest::newRow("refused start") << "refuse next, connect";
        QTest::newRow("silent tunnel program") << "silent next, connect";
        QTest::newRow("kill switch turned on while connected") << "kill switch, connect, kill switch";
        QTest::newRow("kill switch fails to turn on") << "fail kill switch, connect";
        QTest::newRow("kill switch fails to turn off") << "connect, fail kill switch, disconnect";
        QTest::newRow("service lost while connected, then disconnect") << "connect, service lost, disconnect";
        QTest::newRow("service lost while connected, then crash") << "connect, service lost, crash";
        QTest::newRow("lift fails at quit") << "connect, fail kill switch, connect, connect, quit";
        QTest::newRow("a failed enable keeps the block held before") << "connect, fail kill switch, service lost, crash";
    }

    void namedSequences()
    {
        QFETCH(QString, sequence);
        // Splitting on ", " turns a row such as "connect, crash, quit, start" into four steps.
        if (!runSequence(sequence.split(QStringLiteral(", "))))
            QFAIL(qPrintable(report()));
    }

    void randomSequences()
    {
        // Environment variables override the seed and the count; when they are unset, the defaults
        // apply.
        const QByteArray seedText = qgetenv("VELMORA_LIFECYCLE_SEED");
        const quint32 seed = seedText.isEmpty() ? 20261213u : seedText.toUInt();
        const QByteArray countText = qgetenv("VELMORA_LIFECYCLE_SEQUENCES");
        const int count = countText.isEmpty() ? 25 : countText.toInt();
        // Flushing first keeps this line in order with anything already buffered on stdout.
        std::fflush(stdout);
        // Printed directly: the client's logger takes the messages over once it exists.
        std::printf("lifecycle: seed %u, %d sequences\n", seed, count);
        QRandomGenerator random(seed);
        int failed = 0;
        for (int i = 0; i < count; ++i) {
            QStringList sequence;
            // bounded(12) gives 0 to 11, so a sequence has 4 to 15 steps.
            const int length = 4 + int(random.bounded(12));
            bool running = true;
            for (int s = 0; s < length; ++s) {
                QString step;
                // After a "quit" the next step is always "start", so "quit, start" is drawn as a
                // pair and the client is never gone for more than one step.
                if (!running)
                    step = QStringLiteral("start");
                else if (random.bounded(3) == 0)
                    step = faultSteps.at(int(random.bounded(faultSteps.size())));
                else
                    step = userSteps.at(int(random.bounded(userSteps.size())));
                running = step != QLatin1String("quit");
                sequence.append(step);
            }
            if (!runSequence(sequence)) {
                ++failed;
                // The seed and index locate the failing sequence, since every sequence comes from
                // the one generator in order.
                std::printf("lifecycle: seed %u, sequence %d\n%s\n", seed, i, qPrintable(report()));
            }
        }
        // Failures are counted rather than stopping the run, so every sequence runs and is
        // reported before this comparison.
        QCOMPARE(failed, 0);
    }
};

// The summary is the run's last line, after QtTest's own.
int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    TestLifecycle test;
    // qExec runs every private slot in declaration order and returns the number of failed tests.
    const int result = QTest::qExec(&test, argc, argv);
    std::printf("%s\n", qPrintable(test.summary()));
    return result;
}

#include "tst_lifecycle.moc"
