// The connection controller against real tunnels: the stand-in service of the testbed runs the
// tunnel programs, the kill switch (nftables in the client namespace) and the dns program (on the
// registry stand-in). Runs inside testbed/net/testbed-run.
#include "message_capture.h"
#include "program_run.h"
#include "tunnel_fixture.h"

#include "adapters/protocol_support.h"
#include "api/network_api.h"
#include "core/vpn_core.h"
#include "settings/general_settings.h"
#include "settings/status_settings.h"
#include "vpn/vpn_client.h"
#include "vpn/wireguard_credentials.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

using namespace E2e;

namespace {

const QString holdOption = QStringLiteral("--hold-connection");
const QString blockTable = QStringLiteral("vlm_transport_block");
// Each automatic attempt's bound here: a tunnel of the testbed is up within about a second.
const int attemptBound = 5000;

// nft in the first server's namespace.
bool serverNft(const QString& command)
{
    const ProgramRun run = runProgram(QStringLiteral("ip"), {QStringLiteral("netns"), QStringLiteral("exec"), testbed("VELMORA_TESTBED_SERVER_NS"),
                                                               QStringLiteral("nft"), command});
    if (run.exitCode != 0)
        qWarning().noquote() << "nft" << command << run.errors;
    return run.exitCode == 0;
}

// The first server drops what comes from outside to OpenVPN's and WireGuard's UDP ports, and to
// TCP 1194 when asked; stunnel reaches its OpenVPN over loopback still.
bool blockAtServer(bool tcp)
{
    bool done = serverNft(QStringLiteral("add table inet %1").arg(blockTable))
        && serverNft(QStringLiteral("add chain inet %1 input { type filter hook input priority 0 ; policy accept ; }").arg(blockTable))
        && serverNft(QStringLiteral("add rule inet %1 input iifname != \"lo\" udp dport { 1194, 55888 } drop").arg(blockTable));
    if (tcp)
        done = done && serverNft(QStringLiteral("add rule inet %1 input iifname != \"lo\" tcp dport 1194 drop").arg(blockTable));
    return done;
}

void unblockAtServer()
{
    runProgram(QStringLiteral("ip"), {QStringLiteral("netns"), QStringLiteral("exec"), testbed("VELMORA_TESTBED_SERVER_NS"), QStringLiteral("nft"),
                                      QStringLiteral("delete table inet %1").arg(blockTable)});
}
const QString heldLine = QStringLiteral("held");
const QString wireGuardOption = QStringLiteral("--wireguard");

// The second process of the "killed client" case: connects (UDP, or WireGuard when asked) and
// waits to be killed.
int holdConnection(bool wireGuard)
{
    ServiceController controller(true);
    configure(wireGuard ? NetworkProtocol::WireGuard : NetworkProtocol::OpenVpnUdp, wireGuard ? 55888 : 1194);
    if (wireGuard) {
        // The keys live in the process that asked for them.
        NetworkApi api;
        QSignalSpy account(&api, &NetworkApi::apiRequestWireGuardAccountFinished);
        api.requestWireGuardAccount(testbed("VELMORA_TESTBED_USER"), testbed("VELMORA_TESTBED_PASSWORD"));
        if (!account.wait(30000)) {
            QTextStream(stdout) << "no WireGuard account" << Qt::endl;
            return 1;
        }
        WireGuardCredentials::store(account.first().first().value<WireGuardAccount>());
    }
    VpnCore core;
    core.setVpnServerIp(serverAddress(), QStringLiteral("Held"));
    core.connectToVpn();
    QElapsedTimer waited;
    waited.start();
    // WireGuard's service puts the tunnel's DNS on its own adapter, not on Ethernet.
    while (!(core.state() == ConnectionState::Connected && killSwitchActive() && (wireGuard || ethernetServers().contains(tunnelDns)))) {
        if (waited.elapsed() > tunnelTimeout) {
            QTextStream(stdout) << "state " << connectionStateName(core.state(), true) << ", error '" << core.errorText() << "', kill switch "
                                << killSwitchActive() << ", Ethernet DNS " << ethernetServers() << Qt::endl;
            return 1;
        }
        QTest::qWait(50);
    }
    QTextStream(stdout) << heldLine << Qt::endl;
    return QCoreApplication::exec();
}

} // namespace

class TestVpnCoreE2e : public QObject
{
    Q_OBJECT

    TunnelFixture fixture;
    std::unique_ptr<VpnCore>& core = fixture.core;
    QList<QPointer<VpnClient>>& clients = fixture.clients;
    ServiceEvents& events = fixture.events;

    bool waitForState(ConnectionState::Id state, int timeout = tunnelTimeout) { return fixture.waitForState(state, timeout); }
    bool connectTo(const QString& server) { return fixture.connectTo(server); }

    void disconnectAndCheckRestored(const QStringList& userEntries)
    {
        core->disconnectFromVpn();
        QVERIFY(waitForState(ConnectionState::Disconnected));
        QTRY_VERIFY_WITH_TIMEOUT(!killSwitchActive(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(userDnsEntries(), userEntries, dnsSwitchTimeout);
        QTRY_VERIFY(!StatusSettings().killswitchActivated());
        QTRY_VERIFY(!StatusSettings().dnsActivated());
    }

private slots:
    void initTestCase()
    {
        if (serverAddress().isEmpty())
            QSKIP("needs the tunnel testbed (testbed/net/testbed-run)");
        QVERIFY(fixture.start());
    }

    void init()
    {
        fixture.reset();
    }

    void cleanup()
    {
        unblockAtServer();
        fixture.tearDown();
    }

    void connectAndDisconnect_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<int>("port");
        // OpenVPN's DNS goes on the adapters through the dns program; the WireGuard service puts
        // it on its own adapter. The kill switch is ours for every transport.
        QTest::addColumn<bool>("dnsProgram");
        QTest::newRow("udp") << int(NetworkProtocol::OpenVpnUdp) << 1194 << true;
        QTest::newRow("tcp") << int(NetworkProtocol::OpenVpnTcp) << 1194 << true;
        QTest::newRow("stealth") << int(NetworkProtocol::Stealth) << 443 << true;
        QTest::newRow("wireguard") << int(NetworkProtocol::WireGuard) << 55888 << false;
    }

    void connectAndDisconnect()
    {
        QFETCH(int, protocol);
        QFETCH(int, port);
        QFETCH(bool, dnsProgram);
        const auto transport = NetworkProtocol::Value(protocol);
        configure(transport, quint16(port));
        const QStringList user = userDnsEntries();
        const int before = protectionCommands().size();

        QVERIFY(connectTo(serverAddress()));
        QCOMPARE(clients.size(), 1);
        QCOMPARE(clients.first()->connectionSettings().port, quint16(port));
        QTRY_VERIFY_WITH_TIMEOUT(killSwitchActive(), 10000);
        QVERIFY(StatusSettings().killswitchActivated());
        QCOMPARE(StatusSettings().dnsActivated(), dnsProgram);
        if (dnsProgram)
            QTRY_VERIFY_WITH_TIMEOUT(ethernetServers().contains(tunnelDns), dnsSwitchTimeout);
        const QStringList up = protectionCommands().mid(before);
        QCOMPARE(up.size(), dnsProgram ? 2 : 1);
        QCOMPARE(up.at(0), QStringLiteral("killswitch enable all %1 local").arg(serverAddress()));
        if (dnsProgram)
            QVERIFY2(up.at(1).startsWith(QLatin1String("dns vpn ")), qPrintable(up.at(1)));

        disconnectAndCheckRestored(user);
        QStringList expected{QStringLiteral("killswitch disable all")};
        if (dnsProgram)
            expected.append((QStringList{QStringLiteral("dns"), QStringLiteral("user")} + user).join(QLatin1Char(' ')));
        QTRY_COMPARE(protectionCommands().mid(before + up.size()), expected);
        QTRY_VERIFY_WITH_TIMEOUT(!killSwitchActive(), 10000);
    }

    void automaticTcpPortFindsTheServer()
    {
        configure(NetworkProtocol::OpenVpnTcp, 0);
        QVERIFY(GeneralSettings::instance()->isAutomaticPort());
        const QStringList user = userDnsEntries();
        QSignalSpy states(core.get(), &VpnCore::connectionStateChanged);
        QVERIFY(connectTo(serverAddress()));
        QCOMPARE(states.first().first().value<ConnectionState::Id>(), ConnectionState::Preparing);
        QCOMPARE(clients.size(), 1);
        QCOMPARE(clients.first()->connectionSettings().port, quint16(1194));
        disconnectAndCheckRestored(user);
    }

    void automaticTcpPortWithoutAnswer()
    {
        configure(NetworkProtocol::OpenVpnTcp, 0);
        core->setPortSearchSeconds(2);
        QSignalSpy states(core.get(), &VpnCore::connectionStateChanged);
        core->setVpnServerIp(testbed("VELMORA_TESTBED_SILENT_IP"), QStringLiteral("Silent"));
        core->connectToVpn();
        QCOMPARE(core->state(), ConnectionState::Preparing);
        QTRY_COMPARE_WITH_TIMEOUT(core->errorText(), QStringLiteral("There are no ports for this connection"), 10000);
        QCOMPARE(core->state(), ConnectionState::Disconnected);
        QVERIFY(clients.isEmpty());
        QVERIFY(!killSwitchActive());
        QTRY_VERIFY(!StatusSettings().dnsActivated());
    }

    void automaticTransport_data()
    {
        QTest::addColumn<bool>("tcpBlocked");
        QTest::addColumn<QList<int>>("tried");
        const int udp = NetworkProtocol::OpenVpnUdp, tcp = NetworkProtocol::OpenVpnTcp, stealth = NetworkProtocol::Stealth,
                  wireGuard = NetworkProtocol::WireGuard;
        QTest::newRow("UDP blocked") << false << QList<int>{wireGuard, udp, tcp};
        QTest::newRow("UDP and TCP 1194 blocked") << true << QList<int>{wireGuard, udp, tcp, stealth};
    }

    // With the server's UDP, then also its TCP 1194, dropped: the attempts go in order, each
    // blocked one ends at its bound (TCP at its port search), the next transport connects, only
    // its tunnel is left, and it goes first at the next connection.
    void automaticTransport()
    {
        QFETCH(bool, tcpBlocked);
        QFETCH(QList<int>, tried);
        QVERIFY(ProtocolSupportSet::instance().wireGuardSupported());
        QVERIFY(WireGuardCredentials::isPresent());
        GeneralSettings* settings = GeneralSettings::instance();
        settings->setAutomaticProtocol(true);
        settings->setLastWorkingProtocol(-1);
        core->setAttemptBound(attemptBound);
        core->setPortSearchSeconds(2);
        const QStringList user = userDnsEntries();
        QStringList names;
        for (int value : tried)
            names.append(networkProtocolName(NetworkProtocol::Value(value), false));
        QStringList shown;
        QObject watching;
        connect(core.get(), &VpnCore::tryingTransportChanged, &watching, [&shown](const QString& name) {
            if (!name.isEmpty())
                shown.append(name);
        });
        QVERIFY(blockAtServer(tcpBlocked));

        QElapsedTimer run;
        run.start();
        QVERIFY2(connectTo(serverAddress()), qPrintable(core->errorText()));
        const qint64 took = run.elapsed();
        QCOMPARE(shown, names);
        const int connected = tried.last();
        QCOMPARE(core->transportName(), names.last());
        QCOMPARE(settings->lastWorkingProtocol(), connected);
        QVERIFY(core->tryingTransport().isEmpty());
        // WireGuard and UDP wait for their bounds; a blocked TCP for its port search.
        const qint64 least = 2 * attemptBound + (tcpBlocked ? 2000 : 0);
        QVERIFY2(took >= least - 500 && took < least + attemptBound, qPrintable(QString::number(took)));
        // A client for every transport that was started: TCP without an open port has none.
        QList<int> made;
        for (const QPointer<VpnClient>& client : qAsConst(clients)) {
            if (client)
                made.append(int(client->connectionSettings().protocol));
        }
        QCOMPARE(made.last(), connected);
        QCOMPARE(clients.size(), tcpBlocked ? tried.size() - 1 : tried.size());
        // The attempts given up on leave no tunnel behind.
        QTRY_COMPARE_WITH_TIMEOUT(tunnelInterfaces().size(), 1, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(killSwitchActive(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(ethernetServers().contains(tunnelDns), dnsSwitchTimeout);
        disconnectAndCheckRestored(user);

        // The block gone, the transport that worked is tried first, and connects.
        unblockAtServer();
        shown.clear();
        QVERIFY2(connectTo(serverAddress()), qPrintable(core->errorText()));
        QCOMPARE(shown, QStringList{names.last()});
        QCOMPARE(core->transportName(), names.last());
        disconnectAndCheckRestored(user);
    }

    void cancelWhilePreparing()
    {
        configure(NetworkProtocol::OpenVpnTcp, 0);
        core->setVpnServerIp(testbed("VELMORA_TESTBED_SILENT_IP"), QStringLiteral("Silent"));
        core->connectToVpn();
        QCOMPARE(core->state(), ConnectionState::Preparing);
        core->disconnectFromVpn();
        QCOMPARE(core->state(), ConnectionState::Disconnected);
        // Long enough for a late port answer or a stray tunnel start to show.
        QTest::qWait(1500);
        QVERIFY(clients.isEmpty());
        QCOMPARE(core->state(), ConnectionState::Disconnected);
    }

    void tunnelProgramKilled_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("protects");
        QTest::newRow("udp") << int(NetworkProtocol::OpenVpnUdp) << 1194 << "openvpn" << true;
        QTest::newRow("tcp") << int(NetworkProtocol::OpenVpnTcp) << 1194 << "openvpn" << true;
        QTest::newRow("stealth") << int(NetworkProtocol::Stealth) << 443 << "openvpn" << true;
        // The kill switch lets WireGuard's own packets to the server through, as OpenVPN's.
        QTest::newRow("wireguard") << int(NetworkProtocol::WireGuard) << 55888 << "wireguard-service" << true;
    }

    void tunnelProgramKilled()
    {
        QFETCH(int, protocol);
        QFETCH(int, port);
        QFETCH(QString, program);
        QFETCH(bool, protects);
        configure(NetworkProtocol::Value(protocol), quint16(port));
        QSignalSpy killSwitchEvents(core.get(), &VpnCore::killSwitchEventActivated);
        MessageCapture capture;
        const int earlier = events.started.value(program).size();
        const auto runs = [&] { return events.started.value(program).mid(earlier); };
        QVERIFY(connectTo(serverAddress()));
        QTRY_COMPARE(runs().size(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(killSwitchActive(), protects, 10000);

        // Killed while up, twice: each time it comes back to the same server with protection held,
        // and the good connection in between starts the count again.
        for (int crash = 1; crash <= 2; ++crash) {
            killProgram(runs().last());
            QVERIFY(waitForState(ConnectionState::Reconnecting, 10000));
            QCOMPARE(killSwitchActive(), protects);
            QVERIFY(waitForState(ConnectionState::Connected));
            QCOMPARE(runs().size(), crash + 1);
            QCOMPARE(clients.last()->connectionSettings().serverAddress, serverAddress());
            QCOMPARE(clients.last()->connectionSettings().port, quint16(port));
            QCOMPARE(killSwitchActive(), protects);
        }
        QVERIFY(capture.messages(QtInfoMsg).contains(QStringLiteral("VpnCore: Going to reconnection...1")));
        QVERIFY(!capture.messages(QtInfoMsg).contains(QStringLiteral("VpnCore: Going to reconnection...2")));

        // Then killed again and again before it is up (each run the moment its start is reported:
        // OpenVPN is up within some 40 ms): the fourth crash in a row ends it.
        events.onStarted = [&](const QString& name, qint64 pid) {
            if (name == program)
                killProgram(pid);
        };
        killProgram(runs().last());
        QTRY_VERIFY_WITH_TIMEOUT(capture.messages(QtCriticalMsg).contains(QStringLiteral("VpnCore: Can't reconnect after 3 attempts...")), 30000);
        events.onStarted = nullptr;
        QCOMPARE(killSwitchEvents.count(), protects ? 1 : 0);
        QVERIFY(waitForState(ConnectionState::Disconnected, 1000));
        QTest::qWait(1500);
        QCOMPARE(runs().size(), 6);
        QCOMPARE(core->state(), ConnectionState::Disconnected);
        QCOMPARE(killSwitchActive(), protects);
        QCOMPARE(StatusSettings().killswitchActivated(), protects);
        for (qint64 pid : runs())
            QTRY_VERIFY_WITH_TIMEOUT(!isAlive(pid), 10000);

        core->disableKillSwitch();
        QTRY_VERIFY_WITH_TIMEOUT(!killSwitchActive(), 10000);
        QTRY_VERIFY(!StatusSettings().killswitchActivated());
    }

    // The tunnel died, reconnection is off and the block is held: quitting lifts it, and what
    // the controller sends on its way out reaches the service before the process is gone.
    void quittingWithProtectionHeld()
    {
        core->setAutoReconnectionOnError(false);
        const int earlier = events.started.value(QStringLiteral("openvpn")).size();
        QVERIFY(connectTo(serverAddress()));
        QTRY_VERIFY_WITH_TIMEOUT(killSwitchActive(), 10000);
        QTRY_COMPARE(events.started.value(QStringLiteral("openvpn")).size(), earlier + 1);
        killProgram(events.started.value(QStringLiteral("openvpn")).last());
        QVERIFY(waitForState(ConnectionState::Disconnected, 10000));
        QVERIFY(core->protectionOn());
        QVERIFY(killSwitchActive());

        core->quit(5000);
        core.reset();
        QVERIFY(!killSwitchActive());
        QVERIFY(statusStore().allKeys().isEmpty());
    }

    void anotherServerWhileConnected()
    {
        const QString second = testbed("VELMORA_TESTBED_SERVER2_IP");
        QVERIFY(!second.isEmpty());
        const QStringList user = userDnsEntries();
        QVERIFY(connectTo(serverAddress()));
        QTRY_VERIFY_WITH_TIMEOUT(killSwitchActive(), 10000);
        events.sequence.clear();
        core->setVpnServerIp(second, QStringLiteral("Second"));
        QTRY_COMPARE_WITH_TIMEOUT(clients.size(), 2, tunnelTimeout);
        QCOMPARE(clients.last()->connectionSettings().serverAddress, second);
        QVERIFY(waitForState(ConnectionState::Connected));
        // The new tunnel started only after the old one was gone.
        const int oldEnded = events.sequence.indexOf(QStringLiteral("finished openvpn"));
        const int newStarted = events.sequence.indexOf(QStringLiteral("started openvpn"));
        QVERIFY2(oldEnded >= 0 && newStarted > oldEnded, qPrintable(events.sequence.join(QStringLiteral(", "))));
        QTRY_VERIFY_WITH_TIMEOUT(protectionCommands().contains(QStringLiteral("killswitch enable all %1 local").arg(second)), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(killSwitchActive(), 10000);
        disconnectAndCheckRestored(user);
    }

    // Another server chosen while a crashed tunnel waits for its reconnection: that server is
    // connected, and the user's disconnect afterwards ends everything for good.
    void anotherServerWhileReconnecting()
    {
        const QString second = testbed("VELMORA_TESTBED_SERVER2_IP");
        const QStringList user = userDnsEntries();
        QVERIFY(connectTo(serverAddress()));
        QTRY_VERIFY_WITH_TIMEOUT(killSwitchActive(), 10000);
        killProgram(events.started.value(QStringLiteral("openvpn")).last());
        QVERIFY(waitForState(ConnectionState::Reconnecting, 10000));
        core->setVpnServerIp(second, QStringLiteral("Second"));
        QVERIFY(waitForState(ConnectionState::Connected));
        QCOMPARE(clients.last()->connectionSettings().serverAddress, second);

        disconnectAndCheckRestored(user);
        const int runs = events.started.value(QStringLiteral("openvpn")).size();
        QTest::qWait(3000);
        QCOMPARE(core->state(), ConnectionState::Disconnected);
        QCOMPARE(events.started.value(QStringLiteral("openvpn")).size(), runs);
        QVERIFY(!killSwitchActive());
    }

    // The provider answers by the request's source: the home address, or the server the tunnel
    // leaves from.
    void publicAddressFollowsTheTunnel()
    {
        NetworkApi api;
        core->setNetworkApi(&api);
        core->requestCurrentIpAddress(0);
        QTRY_COMPARE_WITH_TIMEOUT(core->location()->ip(), testbed("VELMORA_TESTBED_CLIENT_IP"), 30000);
        QCOMPARE(core->location()->countryCode(), testbed("VELMORA_TESTBED_HOME_COUNTRY"));

        QVERIFY(connectTo(serverAddress()));
        QTRY_COMPARE_WITH_TIMEOUT(core->location()->ip(), serverAddress(), 30000);
        QCOMPARE(core->location()->countryCode(), testbedMap("VELMORA_TESTBED_SERVER_COUNTRIES").value(serverAddress()));
        QCOMPARE(core->ipInfoText(), QStringLiteral("Your current IP"));

        core->disconnectFromVpn();
        QVERIFY(waitForState(ConnectionState::Disconnected));
        QCOMPARE(core->location()->ip(), testbed("VELMORA_TESTBED_CLIENT_IP"));
    }

    // Two servers in one country: the one with the shortest answer wins, wherever it stands in the list.
    void nearestServerOfACountry()
    {
        const QHash<QString, QString> delays = testbedMap("VELMORA_TESTBED_SERVER_DELAYS");
        QVERIFY(delays.size() >= 2);
        Servers servers;
        for (auto it = delays.cbegin(); it != delays.cend(); ++it) {
            Server server;
            server.ip = it.key();
            server.name = QStringLiteral("zz-") + it.key();
            server.city = it.key();
            server.countryCode = QStringLiteral("ZZ");
            servers.append(server);
        }
        // Slowest first, so that taking the first would be wrong.
        std::sort(servers.begin(), servers.end(), [&delays](const Server& a, const Server& b) {
            return delays.value(a.ip).toInt() > delays.value(b.ip).toInt();
        });
        core->onRequestServerListFinished(servers);
        core->setSearchModeForCountry(QStringLiteral("ZZ"));
        QTRY_COMPARE_WITH_TIMEOUT(core->currentServer().ip, servers.last().ip, 10000);
    }

    void killedClientRepairedAtNextStart_data()
    {
        QTest::addColumn<bool>("wireGuard");
        QTest::newRow("udp") << false;
        // The WireGuard service keeps the tunnel of a client that died.
        QTest::newRow("wireguard") << true;
    }

    void killedClientRepairedAtNextStart()
    {
        QFETCH(bool, wireGuard);
        const QStringList user = userDnsEntries();
        const QStringList tunnelsBefore = tunnelInterfaces();
        QProcess held;
        held.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        held.start(QCoreApplication::applicationFilePath(), wireGuard ? QStringList{holdOption, wireGuardOption} : QStringList{holdOption});
        QVERIFY(held.waitForStarted());
        QByteArray output;
        const auto isHeld = [&] {
            output += held.readAllStandardOutput();
            return output.split('\n').contains(heldLine.toUtf8()) || held.state() != QProcess::Running;
        };
        QTRY_VERIFY_WITH_TIMEOUT(isHeld(), tunnelTimeout + 5000);
        QVERIFY2(held.state() == QProcess::Running, qPrintable(QStringLiteral("exit code %1: %2").arg(held.exitCode()).arg(QString::fromUtf8(output))));
        held.kill();
        QVERIFY(held.waitForFinished());

        // What the killed client left behind.
        QVERIFY(killSwitchActive());
        QVERIFY(StatusSettings().killswitchActivated());
        if (wireGuard) {
            QTest::qWait(1000);
            QCOMPARE(tunnelInterfaces().size(), tunnelsBefore.size() + 1);
        } else {
            QVERIFY(ethernetServers().contains(tunnelDns));
            QVERIFY(StatusSettings().dnsActivated());
            // OpenVPN ends with its management connection.
            QTRY_COMPARE_WITH_TIMEOUT(tunnelInterfaces(), tunnelsBefore, 10000);
        }

        // The next start.
        fixture.makeCore();
        MessageCapture capture;
        core->repairProtectionState();
        if (!wireGuard)
            QVERIFY(core->wrongDnsDetected());
        QTRY_VERIFY_WITH_TIMEOUT(!killSwitchActive(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(tunnelInterfaces(), tunnelsBefore, 15000);
        QTRY_COMPARE_WITH_TIMEOUT(userDnsEntries(), user, dnsSwitchTimeout);
        QVERIFY(!ethernetServers().contains(tunnelDns));
        QTRY_VERIFY(statusStore().allKeys().isEmpty());
        QVERIFY(capture.messages(QtWarningMsg).contains(QStringLiteral("VpnCore: Detected wrong killswitch status")));
    }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (app.arguments().contains(holdOption)) {
        QCoreApplication::setOrganizationName(QStringLiteral("VPN"));
        QCoreApplication::setApplicationName(QStringLiteral("Velmora"));
        return holdConnection(app.arguments().contains(wireGuardOption));
    }
    TestVpnCoreE2e test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_vpn_core_e2e.moc"
