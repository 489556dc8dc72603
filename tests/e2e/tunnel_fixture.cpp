/*
 * Helpers for end-to-end tests in the testbed: they read VELMORA_TESTBED_* variables, write
 * GeneralSettings for a protocol, and check host state through sysfs, nft tables, the service
 * journal and process signals. ServiceEvents follows a local WebSocket and keeps the started and
 * finished lines it receives. TunnelFixture::start creates the ServiceController, opens the events
 * and stores a WireGuard account; reset clears the registry and status store, configures OpenVPN
 * UDP on 1194 and builds a fresh VpnCore; tearDown drops the core, has the service kill tunnel
 * programs and removes the kill switch table. start must run before tearDown, which sends through
 * its controller.
 */
#include "tunnel_fixture.h"

#include "dns_fixture.h"
#include "program_run.h"
#include "service_command.h"

#include "adapters/dns_manager.h"
#include "api/network_api.h"
#include "base/logger.h"
#include "platform/registry.h"
#include "settings/general_settings.h"
#include "settings/status_settings.h"
#include "vpn/openvpn_client.h"
#include "vpn/vpn_client.h"
#include "vpn/wireguard_client.h"
#include "vpn/wireguard_credentials.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <cerrno>
#include <csignal>

namespace E2e {

namespace {
const QString killSwitchTable = QStringLiteral("velmora_killswitch");
} // namespace

QString testbed(const char* name)
{
    return qEnvironmentVariable(name);
}

QString serverAddress()
{
    return testbed("VELMORA_TESTBED_SERVER_IP");
}

QHash<QString, QString> testbedMap(const char* name)
{
    QHash<QString, QString> map;
    // The variable holds "key=value" pairs split on commas; the key is the text before the first
    // '=', the value everything after, so "a=b=c" maps a to "b=c", a pair without '=' gets an
    // empty value and a repeated key keeps its last value.
    for (const QString& pair : testbed(name).split(QLatin1Char(','), Qt::SkipEmptyParts))
        map.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
    return map;
}

void configure(NetworkProtocol::Value protocol, quint16 port)
{
    GeneralSettings* settings = GeneralSettings::instance();
    settings->setUserName(testbed("VELMORA_TESTBED_USER"));
    settings->setPassword(testbed("VELMORA_TESTBED_PASSWORD"));
    settings->setNetworkProtocol(protocol);
    settings->setAutomaticProtocol(false);
    // Index 0 is the automatic choice.
    if (protocol == NetworkProtocol::OpenVpnTcp)
        settings->setTcpPortIndex(port == 0 ? 0 : GeneralSettings::allTcpPorts().indexOf(port));
    else if (protocol == NetworkProtocol::OpenVpnUdp)
        settings->setUdpPortIndex(GeneralSettings::allUdpPorts().indexOf(port));
    // These three switches are turned on for every protocol.
    settings->setKillswitchEnabled(true);
    settings->setAllowAccessToLocalDevices(true);
    settings->setAutoReconnectionOnError(true);
}

QStringList tunnelInterfaces()
{
    // ip netns exec gives the namespace a sysfs of its own.
    QStringList names;
    for (const QString& name : QDir(QStringLiteral("/sys/class/net")).entryList(QDir::Dirs | QDir::System | QDir::NoDotAndDotDot)) {
        // Only tun and tap devices expose tun_flags in sysfs, so only those names are kept.
        if (QFile::exists(QStringLiteral("/sys/class/net/%1/tun_flags").arg(name)))
            names.append(name);
    }
    return names;
}

bool killSwitchActive()
{
    // nft exits with 0 only when the table exists, which is the whole test.
    return runProgram(QStringLiteral("nft"), {QStringLiteral("list"), QStringLiteral("table"), QStringLiteral("inet"), killSwitchTable}).exitCode == 0;
}

void removeKillSwitch()
{
    // Deleting is tried only after the table is listed, so an absent table means no delete at all.
    if (killSwitchActive())
        runProgram(QStringLiteral("nft"), {QStringLiteral("delete"), QStringLiteral("table"), QStringLiteral("inet"), killSwitchTable});
}

QStringList userDnsEntries()
{
    DnsManager manager;
    manager.loadConnections();
    return manager.userDnsEntries();
}

QString ethernetServers()
{
    // The key is ipv4InterfacesKey, a backslash and the ethernet adapter name from DnsFixture; its
    // NameServer value comes back as a string.
    return Registry(QString::fromLatin1(RegistryFixture::ipv4InterfacesKey) + QLatin1Char('\\') + DnsFixture::ethernet)
        .value(QStringLiteral("NameServer"))
        .toString();
}

QSettings statusStore()
{
    // The same store is cleared on each reset.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("VPN"), QStringLiteral("Status"));
}

bool prepareApplicationTest(TestEnvironment& environment)
{
    // Any failure to share program data ends the preparation before adapters or names are set; the
    // result then only checks that a logger instance exists.
    if (!environment.shareInheritedProgramData())
        return false;
    DnsFixture::addAdapters();
    qputenv("QT_QUICK_BACKEND", "software");
    QCoreApplication::setOrganizationName(QStringLiteral("VPN"));
    QCoreApplication::setApplicationName(QStringLiteral("Velmora"));
    return Logger::instance() != nullptr;
}

QStringList journal()
{
    // A missing or unreadable journal yields an empty list, and lines whose serviceCommandForm is
    // empty are dropped.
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

QStringList protectionCommands()
{
    QStringList result;
    for (const QString& command : journal()) {
        // The trailing space in each prefix keeps only the killswitch and dns commands themselves,
        // not words that merely start with them.
        if (command.startsWith(QLatin1String("killswitch ")) || command.startsWith(QLatin1String("dns ")))
            result.append(command);
    }
    return result;
}

void killProgram(qint64 pid)
{
    ::kill(pid_t(pid), SIGKILL);
}

bool isAlive(qint64 pid)
{
    // Signal 0 only probes: success or EPERM, meaning the process exists under another user,
    // counts as alive. The pid > 0 check stops kill from being called with 0 or a negative value,
    // which address process groups.
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

bool ServiceEvents::open()
{
    // Dropping earlier connections keeps a repeated open() from attaching the handler twice and
    // recording each line twice.
    disconnect(&socket, nullptr, this, nullptr);
    connect(&socket, &QWebSocket::textMessageReceived, this, [this](const QString& frame) {
        for (const QString& line : frame.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            // A line reads "kind:a,b,c"; for "started:1234,0,openvpn" it appends "started openvpn"
            // to sequence and records 1234 under "openvpn". Lines without a colon fail both kind
            // checks and are skipped.
            const int colon = line.indexOf(QLatin1Char(':'));
            const QString kind = line.left(colon);
            if (kind != QLatin1String("started") && kind != QLatin1String("finished"))
                continue;
            const QStringList fields = line.mid(colon + 1).split(QLatin1Char(','));
            if (fields.size() != 3)
                continue;
            sequence.append(kind + QLatin1Char(' ') + fields.at(2));
            if (kind == QLatin1String("started") && fields.at(1) == QLatin1String("0")) {
                started[fields.at(2)].append(fields.at(0).toLongLong());
                if (onStarted)
                    onStarted(fields.at(2), fields.at(0).toLongLong());
            }
        }
    });
    // The spy exists before open so the connected signal cannot be missed; abort drops any earlier
    // connection first.
    QSignalSpy connected(&socket, &QWebSocket::connected);
    socket.abort();
    socket.open(QUrl(QStringLiteral("ws://127.0.0.1:6457")));
    return connected.wait(10000);
}

bool TunnelFixture::start()
{
    if (!environment.shareInheritedProgramData() || testbed("VELMORA_SERVICE_JOURNAL").isEmpty())
        return false;
    QCoreApplication::setOrganizationName(QStringLiteral("VPN"));
    QCoreApplication::setApplicationName(QStringLiteral("Velmora"));
    if (!Logger::instance()->isInitialized())
        return false;
    // Removing the journal before the controller exists leaves journal() with commands from this
    // run only.
    QFile::remove(testbed("VELMORA_SERVICE_JOURNAL"));
    controller = std::make_unique<ServiceController>(true);
    QElapsedTimer waited;
    waited.start();
    // Polls every 20 ms with the event loop running, giving up after 10 s.
    while (!controller->connectedToService() && waited.elapsed() < 10000)
        QTest::qWait(20);
    if (!controller->connectedToService() || !events.open())
        return false;

    // The testbed's provider, under the backend host names.
    NetworkApi api;
    QSignalSpy credentials(&api, &NetworkApi::apiRequestWireGuardAccountFinished);
    api.requestWireGuardAccount(testbed("VELMORA_TESTBED_USER"), testbed("VELMORA_TESTBED_PASSWORD"));
    if (!credentials.wait(30000))
        return false;
    const WireGuardAccount account = credentials.first().first().value<WireGuardAccount>();
    // An invalid account fails start without storing anything.
    if (!account.isValid())
        return false;
    WireGuardCredentials::store(account);
    return true;
}

void TunnelFixture::reset()
{
    environment.clearRegistry();
    DnsFixture::addAdapters();
    RegistryFixture::addDriver(QStringLiteral("WireGuard"), QStringLiteral("WireGuard Tunnel"), QStringLiteral("wireguard.sys"));
    statusStore().clear();
    clients.clear();
    // Each reset puts the settings back to OpenVPN UDP 1194 before the new core reads them.
    configure(NetworkProtocol::OpenVpnUdp, 1194);
    makeCore();
}

void TunnelFixture::tearDown()
{
    core.reset();
    stopTunnelPrograms();
    removeKillSwitch();
}

void TunnelFixture::makeCore()
{
    core = std::make_unique<VpnCore>();
    // WireGuard gets a WireGuardClient, every other protocol an OpenVpnClient; each one is
    // appended to clients, which reset empties.
    core->setClientFactory([this](NetworkProtocol::Value protocol, QObject* parent) -> VpnClient* {
        VpnClient* client = protocol == NetworkProtocol::WireGuard ? static_cast<VpnClient*>(new WireGuardClient(parent))
                                                                  : new OpenVpnClient(parent);
        clients.append(client);
        return client;
    });
}

bool TunnelFixture::waitForState(ConnectionState::Id state, int timeout)
{
    QElapsedTimer waited;
    waited.start();
    while (core->state() != state && waited.elapsed() < timeout)
        QTest::qWait(20);
    // The state is checked once more after the loop, so a state reached right at the timeout still
    // counts.
    return core->state() == state;
}

bool TunnelFixture::connectTo(const QString& server)
{
    core->setVpnServerIp(server, QStringLiteral("Testbed"));
    core->connectToVpn();
    return waitForState(ConnectionState::Connected);
}

void TunnelFixture::stopTunnelPrograms()
{
    // Kill commands for all three program names are sent, then 500 ms pass without checking that
    // any of them stopped.
    for (const QString& name : {QStringLiteral("openvpn"), QStringLiteral("stunnel"), QStringLiteral("wireguard-service")})
        controller->sendCommand(QStringLiteral("start: <kill %1>").arg(name));
    QTest::qWait(500);
}

} // namespace E2e
