// The connection controller against real tunnels: the stand-in service of the testbed runs the
// tunnel programs, the kill switch (nftables in the client namespace) and the dns program (on the
// registry stand-in). Runs inside testbed/net/testbed-run.
#include "dns_fixture.h"
#include "message_capture.h"
#include "program_run.h"
#include "service_command.h"
#include "test_environment.h"

#include "api/network_api.h"
#include "app/general_settings.h"
#include "app/status_settings.h"
#include "core/vpn_core.h"
#include "diagnostics/logger.h"
#include "platform/registry.h"
#include "service/dns_manager.h"
#include "service/service_controller.h"
#include "vpn/openvpn_client.h"
#include "vpn/vpn_client.h"
#include "vpn/wireguard_client.h"
#include "vpn/wireguard_credentials.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QWebSocket>
#include <QtTest>

#include <csignal>
#include <memory>

namespace {

const int tunnelTimeout = 60000;
const QString holdOption = QStringLiteral("--hold-connection");
const QString heldLine = QStringLiteral("held");
const QString tunnelDns = QStringLiteral("172.16.0.1");

QString testbed(const char* name)
{
    return qEnvironmentVariable(name);
}

QString serverAddress()
{
    return testbed("VELMORA_TESTBED_SERVER_IP");
}

void configure(NetworkProtocol::Value protocol, int portIndex)
{
    GeneralSettings* settings = GeneralSettings::instance();
    settings->setUserName(testbed("VELMORA_TESTBED_USER"));
    settings->setPassword(testbed("VELMORA_TESTBED_PASSWORD"));
    settings->setNetworkProtocol(protocol);
    if (protocol == NetworkProtocol::OpenVpnTcp)
        settings->setTcpPortIndex(portIndex);
    else if (protocol == NetworkProtocol::OpenVpnUdp)
        settings->setUdpPortIndex(portIndex);
    settings->setKillswitchEnabled(true);
    settings->setAllowAccessToLocalDevices(true);
    settings->setAutoReconnectionOnError(true);
}

int portIndex(const QVector<quint16>& ports, quint16 port)
{
    return ports.indexOf(port);
}

bool killSwitchActive()
{
    return runProgram(QStringLiteral("nft"), {QStringLiteral("list"), QStringLiteral("table"), QStringLiteral("inet"), QStringLiteral("velmora_killswitch")})
               .exitCode == 0;
}

QStringList userDnsEntries()
{
    DnsManager manager;
    manager.loadConnections();
    return manager.userDnsEntries();
}

QString ethernetServers()
{
    return Registry(QString::fromLatin1(RegistryFixture::ipv4InterfacesKey) + QLatin1Char('\\') + DnsFixture::ethernet)
        .value(QStringLiteral("NameServer"))
        .toString();
}

// Every program the service starts, as its events tell any client that listens.
class ServiceEvents : public QObject
{
public:
    bool open()
    {
        connect(&socket, &QWebSocket::textMessageReceived, this, [this](const QString& frame) {
            for (const QString& line : frame.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
                const int colon = line.indexOf(QLatin1Char(':'));
                const QString kind = line.left(colon);
                if (kind != QLatin1String("started") && kind != QLatin1String("finished"))
                    continue;
                const QStringList fields = line.mid(colon + 1).split(QLatin1Char(','));
                if (fields.size() != 3)
                    continue;
                sequence.append(kind + QLatin1Char(' ') + fields.at(2));
                if (kind == QLatin1String("started") && fields.at(1) == QLatin1String("0"))
                    started[fields.at(2)].append(fields.at(0).toLongLong());
            }
        });
        QSignalSpy connected(&socket, &QWebSocket::connected);
        socket.open(QUrl(QStringLiteral("ws://127.0.0.1:6457")));
        return connected.wait(10000);
    }

    QHash<QString, QList<qint64>> started;
    // "started <name>" and "finished <name>" in the order they came.
    QStringList sequence;

private:
    QWebSocket socket;
};

// The service's journal: every command it received, in order, folders and quotes dropped.
QStringList journal()
{
    QFile file(testbed("VELMORA_SERVICE_JOURNAL"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList commands;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString command = serviceCommandForm(line);
        if (!command.isEmpty())
            commands.append(command);
    }
    return commands;
}

// The commands of the protection and DNS programs, the tunnel programs left out.
QStringList protectionCommands()
{
    QStringList result;
    for (const QString& command : journal()) {
        if (command.startsWith(QLatin1String("killswitch ")) || command.startsWith(QLatin1String("dns ")))
            result.append(command);
    }
    return result;
}

// "a=x,b=y" as a map.
QHash<QString, QString> testbedMap(const char* name)
{
    QHash<QString, QString> map;
    for (const QString& pair : testbed(name).split(QLatin1Char(','), Qt::SkipEmptyParts))
        map.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
    return map;
}

QSettings statusStore()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("VPN"), QStringLiteral("Status"));
}

void killProgram(qint64 pid)
{
    ::kill(pid_t(pid), SIGKILL);
}

// The second process of the "killed client" case: connects over UDP and waits to be killed.
int holdConnection()
{
    ServiceController controller(true);
    configure(NetworkProtocol::OpenVpnUdp, portIndex(GeneralSettings::allUdpPorts(), 1194));
    VpnCore core;
    core.setVpnServerIp(serverAddress(), QStringLiteral("Held"));
    core.connectToVpn();
    QElapsedTimer waited;
    waited.start();
    while (!(core.state() == ConnectionState::Connected && ethernetServers().contains(tunnelDns))) {
        if (waited.elapsed() > tunnelTimeout) {
            QTextStream(stdout) << "state " << connectionStateName(core.state(), true) << ", Ethernet DNS " << ethernetServers() << Qt::endl;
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

    TestEnvironment environment;
    std::unique_ptr<ServiceController> controller;
    ServiceEvents events;
    std::unique_ptr<VpnCore> core;
    // Tunnel clients made by the controller, in order.
    QList<QPointer<VpnClient>> clients;

    void makeCore()
    {
        core = std::make_unique<VpnCore>();
        core->setClientFactory([this](NetworkProtocol::Value protocol, QObject* parent) -> VpnClient* {
            VpnClient* client = protocol == NetworkProtocol::WireGuard ? static_cast<VpnClient*>(new WireGuardClient(parent))
                                                                      : new OpenVpnClient(parent);
            clients.append(client);
            return client;
        });
    }

    bool waitForState(ConnectionState::Id state, int timeout = tunnelTimeout)
    {
        QElapsedTimer waited;
        waited.start();
        while (core->state() != state && waited.elapsed() < timeout)
            QTest::qWait(20);
        return core->state() == state;
    }

    // Up on the given server; the protection and DNS programs have run.
    bool connectTo(const QString& server)
    {
        core->setVpnServerIp(server, QStringLiteral("Testbed"));
        core->connectToVpn();
        return waitForState(ConnectionState::Connected);
    }

    void disconnectAndCheckRestored(const QStringList& userEntries)
    {
        core->disconnectFromVpn();
        QVERIFY(waitForState(ConnectionState::Disconnected));
        QTRY_VERIFY_WITH_TIMEOUT(!killSwitchActive(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(userDnsEntries(), userEntries, 10000);
        QVERIFY(!StatusSettings().killswitchActivated());
        QVERIFY(!StatusSettings().dnsActivated());
    }

    // Ends every tunnel program still running, so that the next case starts clean.
    void stopTunnelPrograms()
    {
        for (const QString& name : {QStringLiteral("openvpn"), QStringLiteral("stunnel"), QStringLiteral("wireguard-service")})
            controller->sendCommand(QStringLiteral("start: <kill %1>").arg(name));
        QTest::qWait(500);
    }

private slots:
    void initTestCase()
    {
        if (serverAddress().isEmpty())
            QSKIP("needs the tunnel testbed (testbed/net/testbed-run)");
        QVERIFY(environment.shareInheritedProgramData());
        QCoreApplication::setOrganizationName(QStringLiteral("VPN"));
        QCoreApplication::setApplicationName(QStringLiteral("Velmora"));
        QVERIFY(Logger::instance()->isInitialized());
        QVERIFY(!testbed("VELMORA_SERVICE_JOURNAL").isEmpty());
        QFile::remove(testbed("VELMORA_SERVICE_JOURNAL"));
        controller = std::make_unique<ServiceController>(true);
        QTRY_VERIFY_WITH_TIMEOUT(controller->connectedToService(), 10000);
        QVERIFY(events.open());

        // The testbed's provider, under the backend host names.
        NetworkApi api;
        QSignalSpy credentials(&api, &NetworkApi::apiRequestWireGuardAccountFinished);
        api.requestWireGuardAccount(testbed("VELMORA_TESTBED_USER"), testbed("VELMORA_TESTBED_PASSWORD"));
        QVERIFY(credentials.wait(30000));
        const WireGuardAccount account = credentials.first().first().value<WireGuardAccount>();
        QVERIFY(account.isValid());
        WireGuardCredentials::store(account);
    }

    void init()
    {
        environment.clearRegistry();
        DnsFixture::addAdapters();
        RegistryFixture::addDriver(QStringLiteral("WireGuard"), QStringLiteral("WireGuard Tunnel"), QStringLiteral("wireguard.sys"));
        statusStore().clear();
        clients.clear();
        configure(NetworkProtocol::OpenVpnUdp, portIndex(GeneralSettings::allUdpPorts(), 1194));
        makeCore();
    }

    void cleanup()
    {
        core.reset();
        stopTunnelPrograms();
        if (killSwitchActive())
            runProgram(QStringLiteral("nft"), {QStringLiteral("delete"), QStringLiteral("table"), QStringLiteral("inet"), QStringLiteral("velmora_killswitch")});
    }

    void connectAndDisconnect_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<int>("port");
        QTest::addColumn<bool>("protects");
        QTest::newRow("udp") << int(NetworkProtocol::OpenVpnUdp) << 1194 << true;
        QTest::newRow("tcp") << int(NetworkProtocol::OpenVpnTcp) << 1194 << true;
        QTest::newRow("stealth") << int(NetworkProtocol::Stealth) << 443 << true;
        // The WireGuard service blocks and sets the tunnel's DNS itself.
        QTest::newRow("wireguard") << int(NetworkProtocol::WireGuard) << 55888 << false;
    }

    void connectAndDisconnect()
    {
        QFETCH(int, protocol);
        QFETCH(int, port);
        QFETCH(bool, protects);
        const auto transport = NetworkProtocol::Value(protocol);
        configure(transport, portIndex(transport == NetworkProtocol::OpenVpnTcp ? GeneralSettings::allTcpPorts() : GeneralSettings::allUdpPorts(),
                                       quint16(port)));
        const QStringList user = userDnsEntries();
        const int before = protectionCommands().size();

        QVERIFY(connectTo(serverAddress()));
        QCOMPARE(clients.size(), 1);
        QCOMPARE(clients.first()->connectionSettings().port, quint16(port));
        QCOMPARE(StatusSettings().killswitchActivated(), protects);
        QCOMPARE(StatusSettings().dnsActivated(), protects);
        QStringList up;
        if (protects) {
            QTRY_VERIFY_WITH_TIMEOUT(killSwitchActive(), 10000);
            QTRY_VERIFY_WITH_TIMEOUT(ethernetServers().contains(tunnelDns), 10000);
            up = protectionCommands().mid(before);
            QCOMPARE(up.size(), 2);
            QCOMPARE(up.at(0), QStringLiteral("killswitch enable all %1 local").arg(serverAddress()));
            QVERIFY2(up.at(1).startsWith(QLatin1String("dns vpn ")), qPrintable(up.at(1)));
        }

        disconnectAndCheckRestored(user);
        const QStringList down = protectionCommands().mid(before + up.size());
        if (protects) {
            QCOMPARE(down, QStringList({QStringLiteral("killswitch disable all"),
                                        (QStringList{QStringLiteral("dns"), QStringLiteral("user")} + user).join(QLatin1Char(' '))}));
        } else {
            QVERIFY2(down.isEmpty(), qPrintable(down.join(QLatin1Char('\n'))));
        }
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
        QVERIFY(!StatusSettings().dnsActivated());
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

    void tunnelProgramKilled()
    {
        QSignalSpy killSwitchEvents(core.get(), &VpnCore::killSwitchEventActivated);
        MessageCapture capture;
        const int earlier = events.started.value(QStringLiteral("openvpn")).size();
        const auto runs = [this, earlier] { return events.started.value(QStringLiteral("openvpn")).mid(earlier); };
        QVERIFY(connectTo(serverAddress()));
        QTRY_COMPARE(runs().size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(killSwitchActive(), 10000);

        // Killed while up, twice: each time it comes back to the same server with protection held,
        // and the good connection in between starts the count again.
        for (int crash = 1; crash <= 2; ++crash) {
            killProgram(runs().last());
            QVERIFY(waitForState(ConnectionState::Reconnecting, 10000));
            QVERIFY(killSwitchActive());
            QVERIFY(waitForState(ConnectionState::Connected));
            QCOMPARE(runs().size(), crash + 1);
            QCOMPARE(clients.last()->connectionSettings().serverAddress, serverAddress());
            QVERIFY(killSwitchActive());
        }
        QVERIFY(capture.messages(QtInfoMsg).contains(QStringLiteral("VpnCore: Going to reconnection...1")));
        QVERIFY(!capture.messages(QtInfoMsg).contains(QStringLiteral("VpnCore: Going to reconnection...2")));

        // Then killed again and again before it is up: the fourth crash in a row ends it.
        killProgram(runs().last());
        for (int crash = 2; crash <= 4; ++crash) {
            QTRY_COMPARE_WITH_TIMEOUT(runs().size(), crash + 2, 10000);
            killProgram(runs().last());
        }
        QTRY_VERIFY_WITH_TIMEOUT(capture.messages(QtCriticalMsg).contains(QStringLiteral("VpnCore: Can't reconnect after 3 attempts...")), 10000);
        QCOMPARE(killSwitchEvents.count(), 1);
        QVERIFY(waitForState(ConnectionState::Disconnected, 1000));
        QTest::qWait(1500);
        QCOMPARE(runs().size(), 6);
        QCOMPARE(core->state(), ConnectionState::Disconnected);
        QVERIFY(killSwitchActive());
        QVERIFY(StatusSettings().killswitchActivated());

        core->disableKillSwitch();
        QTRY_VERIFY_WITH_TIMEOUT(!killSwitchActive(), 10000);
        QVERIFY(!StatusSettings().killswitchActivated());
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

    void killedClientRepairedAtNextStart()
    {
        const QStringList user = userDnsEntries();
        QProcess held;
        held.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        held.start(QCoreApplication::applicationFilePath(), {holdOption});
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
        QVERIFY(ethernetServers().contains(tunnelDns));
        QVERIFY(StatusSettings().killswitchActivated());
        QVERIFY(StatusSettings().dnsActivated());
        stopTunnelPrograms();

        // The next start.
        makeCore();
        MessageCapture capture;
        core->repairProtectionState();
        QVERIFY(core->wrongDnsDetected());
        QTRY_VERIFY_WITH_TIMEOUT(!killSwitchActive(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(userDnsEntries(), user, 10000);
        QVERIFY(!ethernetServers().contains(tunnelDns));
        QVERIFY(statusStore().allKeys().isEmpty());
        QVERIFY(capture.messages(QtWarningMsg).contains(QStringLiteral("VpnCore: Detected wrong killswitch status")));
    }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (app.arguments().contains(holdOption)) {
        QCoreApplication::setOrganizationName(QStringLiteral("VPN"));
        QCoreApplication::setApplicationName(QStringLiteral("Velmora"));
        return holdConnection();
    }
    TestVpnCoreE2e test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_vpn_core_e2e.moc"
