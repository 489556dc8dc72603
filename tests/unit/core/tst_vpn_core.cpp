/*
 * Drives VpnCore through connections, automatic transport runs, reconnections, address and
 * byte-count updates and start-up repair, with FakeClient standing in for every tunnel client and
 * FakeService receiving what a real ServiceController sends. The client factory set in makeCore
 * appends each new FakeClient to clients while the core owns it, so tests reach a client through
 * that list and hold a QPointer where it may be destroyed. Tests drive states with report() and
 * crash() on a client, then read what went to the service through commands(), which settle() makes
 * complete by sending a sync marker behind it. init resets the registry, settings, status store
 * and the service's behaviour and makes a fresh core; cleanup destroys it, so every test starts
 * from a manual UDP setup with the kill switch on and local devices allowed.
 */
#include "test_environment.h"

#include "../service/fake_service.h"
#include "dns_fixture.h"
#include "local_provider.h"
#include "message_capture.h"
#include "service_command.h"

#include "adapters/dns_manager.h"
#include "adapters/protocol_support.h"
#include "api/network_api.h"
#include "base/application_paths.h"
#include "base/env.h"
#include "core/vpn_core.h"
#include "locations/multi_ping.h"
#include "platform/registry.h"
#include "service/service_controller.h"
#include "service/service_process.h"
#include "settings/general_settings.h"
#include "settings/status_settings.h"
#include "vpn/vpn_client.h"
#include "vpn/wireguard_credentials.h"

#include <QFileInfo>
#include <QTcpServer>
#include <QTimer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// Stands in for a tunnel client: records what the controller asks and reports what the test says.
class FakeClient : public VpnClient
{
public:
    // Passes "openvpn" and 0 to VpnClient as they stand; killSwitch is what killSwitchSupported
    // reports, taken from clientsSupportKillSwitch when the factory makes the client.
    FakeClient(bool killSwitch, QObject* parent)
        : VpnClient(QStringLiteral("openvpn"), 0, parent)
        , killSwitch(killSwitch)
    {
    }

    // Only counts the call and reports nothing: the test walks the client through Connecting and
    // Connected with report().
    bool connectToServer() override
    {
        ++connectCalls;
        return true;
    }
    // Reports Disconnecting at once; with endsAtOnce the end follows within the same call, so the
    // stop is over before disconnectFromServer returns, and with it off the client stays alive in
    // Disconnecting until the test reports Disconnected.
    bool disconnectFromServer() override
    {
        ++disconnectCalls;
        say(ConnectionState::Disconnecting, QString(), false, QString());
        if (endsAtOnce)
            say(ConnectionState::Disconnected, QString(), false, QString());
        return true;
    }
    // noKillSwitchWhereTheClientHasNone sets this false and expects no killswitch command.
    bool killSwitchSupported() const override { return killSwitch; }
    // Empty, since the fake runs no program of its own.
    QString executablePath() const override { return QString(); }
    QString configTemplatePath() const override { return QString(); }
    QStringList transitionLines() const override { return {}; }

    // The data string doubles as the description, so a reason such as "CrashExit" reaches the core
    // in both arguments; report never marks the state critical.
    void report(ConnectionState::Id id, const QString& data = QString())
    {
        say(id, data, false, data);
    }
    // As the real clients do, the state is kept before it is told.
    void say(ConnectionState::Id id, const QString& data, bool critical, const QString& description)
    {
        // Set before the signal, so a slot that reads the client's state while handling it already
        // sees the new one.
        connectionState = id;
        emit connectionStateChanged(id, data, critical, description);
    }
    // What the OpenVPN client does when the server turns the password down.
    void rejectCredentials()
    {
        // Set before the Error goes out, so it already holds while the core handles that Error;
        // errorStaysUntilTheNextAction expects this text with the CheckAccount remedy.
        credentialsTurnedDown = true;
        say(ConnectionState::Error, QString(), true, QStringLiteral("Error: Wrong Username/Password"));
    }
    // What a client does when its program dies with reconnection on.
    void crash()
    {
        // A Disconnected with the reason CrashExit, then a critical Reconnecting;
        // endWithoutReconnection shows that a Disconnected with another reason brings no
        // reconnection.
        report(ConnectionState::Disconnected, QStringLiteral("CrashExit"));
        say(ConnectionState::Reconnecting, QString(), true, QString());
    }

    // Emits straight from the destructor, without say(), so the report comes while the client is
    // being destroyed; clientReportingAsItGoes sets reportsOnDestruction and then destroys the
    // core that owns the client.
    ~FakeClient() override
    {
        // As the WireGuard client does: its stop on the way out is reported.
        if (reportsOnDestruction)
            emit connectionStateChanged(ConnectionState::Disconnecting, QString(), false, QString());
    }

    // Calls the core made; the reconnection tests expect connectCalls of 1 on each new client.
    int connectCalls = 0;
    int disconnectCalls = 0;
    bool killSwitch;
    // Set only by clientReportingAsItGoes, once the client is up.
    bool reportsOnDestruction = false;
    // A stop reports the end at once; else the test does.
    bool endsAtOnce = true;
};

// The server connectAndComeUp picks; it also ends the killswitch enable line, so that line can be
// matched to the tunnel's server.
const QString serverAddress = QStringLiteral("198.51.100.7");
// Reported by connectAndComeUp as the tunnel's assigned internal address.
const QString tunnelAddress = QStringLiteral("10.8.0.6");
// The automatic choice searches TCP ports of its server: one on loopback, where the test listens.
const QString loopbackServer = QStringLiteral("127.0.7.1");
// The TCP port the tests listen on at loopbackServer; a TCP attempt that connects must have been
// given this port by the search.
const quint16 openTcpPort = 1239;
// Bound on one automatic attempt, in the milliseconds the timing checks use: a silent attempt must
// end no earlier than 100 before it and under three times it, a failure in under half of it.
const int attemptBound = 400;
// The names networkProtocolName(…, false) gives and tryingTransport shows, compared as text
// throughout.
const QString udpName = QStringLiteral("OpenVPN (UDP)");
const QString tcpName = QStringLiteral("OpenVPN (TCP)");
const QString stealthName = QStringLiteral("Stealth");
const QString wireGuardName = QStringLiteral("WireGuard");

} // namespace

// Members are destroyed in reverse order of declaration, so core goes before controller and
// service, and the clients listed go with the core.
class TestVpnCore : public QObject
{
    Q_OBJECT

    TestEnvironment environment;
    // Listens for the controller; received holds each message in arrival order, endAtOnce names
    // the programs whose runs it reports ended straight away, failing the programs it reports as
    // failed, and send() lets a test report a run itself.
    FakeService service;
    // Made once for the run in initTestCase; settle() sends its sync marker through it.
    std::unique_ptr<ServiceController> controller;
    std::unique_ptr<VpnCore> core;
    // Raw pointers to clients the core owns through the parent the factory was given; an entry
    // dangles once the core destroys that client, so tests that must see it go hold a QPointer.
    QList<FakeClient*> clients;
    // Read by the factory as each client is made, so a test sets it before connecting; init turns
    // it back on.
    bool clientsSupportKillSwitch = true;

    // Opened afresh on each call; tests clear it and check that allKeys() is empty to see that no
    // record of a session is left.
    static QSettings statusStore()
    {
        return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("VPN"), QStringLiteral("Status"));
    }

    void makeCore()
    {
        // With no delay a reconnection needs no real waiting; duringTheWaitBeforeAReconnection
        // sets a delay of its own.
        core = std::make_unique<VpnCore>();
        core->setReconnectDelay(0);
        // Every client the core asks for becomes a FakeClient kept in clients; the protocol
        // argument is ignored, so the transport shows only in the client's connectionSettings.
        core->setClientFactory([this](NetworkProtocol::Value, QObject* parent) -> VpnClient* {
            clients.append(new FakeClient(clientsSupportKillSwitch, parent));
            return clients.last();
        });
    }

    // Connects to serverAddress and plays a whole start on the newest client: Connecting, the
    // tunnel's internal address, the pushed DNS servers for IPv4 and IPv6, then Connected; returns
    // nullptr when connectToVpn made no client.
    FakeClient* connectAndComeUp(const DnsSettings& pushed4 = DnsSettings(), const DnsSettings& pushed6 = DnsSettings())
    {
        core->setVpnServerIp(serverAddress, QStringLiteral("Test"));
        core->connectToVpn();
        if (clients.isEmpty())
            return nullptr;
        FakeClient* client = clients.last();
        client->report(ConnectionState::Connecting);
        // Address and DNS servers come before Connected; the DNS tests expect the "dns vpn"
        // command to carry entries built from what was pushed here.
        emit client->assignedInternalIp(tunnelAddress);
        emit client->dnsServerAddressesPushed(pushed4, pushed6);
        client->report(ConnectionState::Connected);
        return client;
    }

    // The service commands as "<program> <arguments>", folders dropped.
    QStringList commands() const
    {
        QStringList result;
        // Each raw message is turned into its command form by serviceCommandForm; messages that
        // give none are left out.
        for (const QString& message : service.received) {
            const QString command = serviceCommandForm(message);
            if (!command.isEmpty())
                result.append(command);
        }
        return result;
    }

    // A run that waits for another's end goes out only once that end is back: all runs end
    // at once here, so none is in progress once everything has gone out.
    bool runsEnded() const
    {
        if (!core)
            return true;
        const QList<ServiceProcess*> processes = core->findChildren<ServiceProcess*>();
        // Each ServiceProcess child of the core must report state 0; a core with none counts as
        // ended.
        return std::all_of(processes.cbegin(), processes.cend(), [](const ServiceProcess* process) { return process->state() == 0; });
    }

    // Commands sent so far may still be on their way; they arrive before the marker.
    // Also lets due zero-delay work run.
    void settle()
    {
        // Wait first for every run to end: a run waiting for another goes out only then, and the
        // marker must come after it.
        QTRY_VERIFY(runsEnded());
        controller->sendCommand(QStringLiteral("sync"));
        // The marker goes the same way as every command sent before it, so once it is in received
        // all of them are.
        QTRY_VERIFY(service.received.contains(QStringLiteral("sync")));
        // Removed so that commands() and the checks over received never see it.
        service.received.removeAll(QStringLiteral("sync"));
    }

    void forgetCommands()
    {
        // Settled first, so a command still on its way cannot arrive after the clear and be
        // counted by the next check.
        settle();
        service.received.clear();
    }

    static QString dnsCommand(const QString& mode, const QStringList& entries)
    {
        // Example: mode "user" with entries a and b gives "dns user a b", the form commands()
        // gives back.
        return (QStringList{QStringLiteral("dns"), mode} + entries).join(QLatin1Char(' '));
    }

    static QStringList userEntries()
    {
        // A fresh manager reads the adapters as they stand, so a registry change shows in the next
        // call; tests compare a "dns user" restore with this.
        DnsManager manager;
        manager.loadConnections();
        return manager.userDnsEntries();
    }

    // The automatic choice with short attempts; WireGuard's driver as the case has it.
    void makeAutomatic(bool wireGuardDriver, int lastWorking)
    {
        // lastWorking -1 means nothing learnt, as in automaticOrder_data; the port search gets 5
        // seconds and each attempt the bound.
        GeneralSettings::instance()->setAutomaticProtocol(true);
        GeneralSettings::instance()->setLastWorkingProtocol(lastWorking);
        core->setAttemptBound(attemptBound);
        core->setPortSearchSeconds(5);
        core->setWireGuardSupport([wireGuardDriver] { return wireGuardDriver; });
    }

    static void storeWireGuardCredentials()
    {
        // Stores a WireGuard account taken from a reply, so WireGuard attempts have credentials;
        // the row without it expects WireGuard left out of the run even with the driver.
        WireGuardCredentials::store(WireGuardAccount::fromReply(
            R"({"data":{"id":1,"wg_ip":"10.66.0.2","wg_private_key":"MOeb67bN3MzjOP+vBa495e1vTmOHsflMYSBYSQ0XpWo="}})"));
        QVERIFY(WireGuardCredentials::isPresent());
    }

    // The client of the attempt over the given transport, once it is made.
    FakeClient* attemptClient(int count, const QString& transport)
    {
        // count is 1-based: attemptClient(2, …) waits up to 3 s for the second client made and
        // returns it only if its transport is the one given, so a wrong order fails at QVERIFY2
        // with the expected name.
        if (!QTest::qWaitFor([&] { return clients.size() >= count; }, 3000))
            return nullptr;
        FakeClient* client = clients.at(count - 1);
        return networkProtocolName(client->connectionSettings().protocol, false) == transport ? client : nullptr;
    }

    // The line the service gets when the block goes on for serverAddress; "local" is there because
    // init allows local devices, and killSwitchSettingAppliesWhileConnected shows the form without
    // it.
    static QString killSwitchEnable() { return QStringLiteral("killswitch enable all %1 local").arg(serverAddress); }
    static QString killSwitchDisable() { return QStringLiteral("killswitch disable all"); }

private slots:
    void initTestCase()
    {
        // The service listens before the controller is made, so the controller has something to
        // connect to; QTRY then waits for the connection.
        QVERIFY(service.listen());
        // The protection programs end at once; their runs follow each other.
        service.endAtOnce = QStringList{QStringLiteral("killswitch"), QStringLiteral("dns")};
        controller = std::make_unique<ServiceController>(true);
        QTRY_VERIFY(controller->connectedToService());
    }

    void init()
    {
        // Each test starts from a clean test registry holding the DNS fixture's adapters, so
        // userEntries() gives the same user servers every time.
        environment.clearRegistry();
        DnsFixture::addAdapters();
        statusStore().clear();
        GeneralSettings* settings = GeneralSettings::instance();
        // Manual UDP with nothing learnt and no WireGuard credentials, UDP port index 1, a user
        // and password that are not empty, the kill switch on and local devices allowed.
        settings->setNetworkProtocol(NetworkProtocol::OpenVpnUdp);
        settings->setAutomaticProtocol(false);
        settings->setLastWorkingProtocol(-1);
        WireGuardCredentials::clear();
        settings->setUdpPortIndex(1);
        settings->setUserName(QStringLiteral("user"));
        settings->setPassword(QStringLiteral("secret"));
        settings->setKillswitchEnabled(true);
        settings->setAllowAccessToLocalDevices(true);
        clients.clear();
        clientsSupportKillSwitch = true;
        // Tests change endAtOnce and failing; both go back here before anything is sent.
        service.endAtOnce = QStringList{QStringLiteral("killswitch"), QStringLiteral("dns")};
        service.failing.clear();
        // Drops whatever the previous test's core sent on its way out, before this test's core
        // exists.
        forgetCommands();
        makeCore();
    }

    void cleanup()
    {
        // The core goes first, then the store is cleared, so records it left on its way out do not
        // reach the next test.
        core.reset();
        statusStore().clear();
    }

    // Each row is a connect that must be refused before any client is made, with the error, its
    // text and the remedy offered.
    void connectChecks_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<QString>("userName");
        QTest::addColumn<bool>("withServer");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("remedy");
        QTest::newRow("no server") << int(NetworkProtocol::OpenVpnUdp) << "user" << false << int(VpnCore::ServerAddressMissing)
                                   << "VPN server IP is empty!" << int(VpnCore::NoRemedy);
        // A user name of blanks counts as missing.
        QTest::newRow("no user name") << int(NetworkProtocol::OpenVpnTcp) << "  " << true << int(VpnCore::CredentialsMissing)
                                      << "Username or password is empty!" << int(VpnCore::CheckAccount);
        // With both the server and the user name missing, the credentials error is the one
        // reported.
        QTest::newRow("credentials before server") << int(NetworkProtocol::Stealth) << "" << false << int(VpnCore::CredentialsMissing)
                                                   << "Username or password is empty!" << int(VpnCore::CheckAccount);
        // The test registry declares no WireGuard driver.
        QTest::newRow("wireguard unsupported") << int(NetworkProtocol::WireGuard) << "user" << true << int(VpnCore::WireGuardUnsupported)
                                               << ProtocolSupportSet::instance().errorText() << int(VpnCore::NoRemedy);
    }

    void connectChecks()
    {
        QFETCH(int, protocol);
        QFETCH(QString, userName);
        QFETCH(bool, withServer);
        QFETCH(int, error);
        QFETCH(QString, text);
        QFETCH(int, remedy);
        QVERIFY(!ProtocolSupportSet::instance().wireGuardSupported());
        GeneralSettings::instance()->setNetworkProtocol(protocol);
        GeneralSettings::instance()->setUserName(userName);
        if (withServer)
            core->setVpnServerIp(serverAddress, QStringLiteral("Test"));
        QSignalSpy errors(core.get(), &VpnCore::vpnConnectionErrorChanged);
        QSignalSpy texts(core.get(), &VpnCore::vpnConnectionErrorTextChanged);
        MessageCapture capture;
        core->connectToVpn();
        // Exactly one error change per refused connect; only the last value of the text signal is
        // compared.
        QCOMPARE(errors.count(), 1);
        QCOMPARE(int(errors.first().first().value<VpnCore::VpnError>()), error);
        QCOMPARE(texts.last().first().toString(), text);
        QCOMPARE(core->errorText(), text);
        QCOMPARE(int(core->errorRemedy()), remedy);
        // Refused means no client was made and the core is still Disconnected.
        QVERIFY(clients.isEmpty());
        QCOMPARE(core->state(), ConnectionState::Disconnected);
        // The WireGuard refusal is not looked for in the log; every other refusal must have logged
        // its text as a warning behind "VpnCore: ".
        if (error != VpnCore::WireGuardUnsupported) {
            QVERIFY(!text.isEmpty());
            QVERIFY(capture.messages(QtWarningMsg).contains(QStringLiteral("VpnCore: ") + text));
        }
    }

    void errorStaysUntilTheNextAction_data()
    {
        QTest::addColumn<bool>("connectAgain");
        QTest::newRow("then disconnect") << false;
        QTest::newRow("then connect") << true;
    }

    // A refused password stays on the page, with the way to the account, until the user acts;
    // an automatic reconnection is no error.
    void errorStaysUntilTheNextAction()
    {
        QFETCH(bool, connectAgain);
        core->setAutoReconnectionOnError(true);
        FakeClient* client = connectAndComeUp();
        QVERIFY(client);
        // With reconnection on, a crash is no error: the text stays empty while the core makes the
        // second client.
        client->crash();
        QVERIFY(core->errorText().isEmpty());
        QTRY_COMPARE(clients.count(), 2);
        clients.last()->rejectCredentials();
        QCOMPARE(core->state(), ConnectionState::Disconnected);
        QCOMPARE(core->errorText(), QStringLiteral("Error: Wrong Username/Password"));
        QCOMPARE(core->errorRemedy(), VpnCore::CheckAccount);
        // The error survives the event loop and the service's work, so nothing but the user's next
        // action clears it.
        settle();
        QCOMPARE(core->errorText(), QStringLiteral("Error: Wrong Username/Password"));
        QSignalSpy remedies(core.get(), &VpnCore::vpnConnectionErrorRemedyChanged);
        if (connectAgain)
            core->connectToVpn();
        else
            core->disconnectFromVpn();
        QVERIFY(core->errorText().isEmpty());
        QCOMPARE(core->errorRemedy(), VpnCore::NoRemedy);
        // One remedy change, from CheckAccount to NoRemedy, for that action.
        QCOMPARE(remedies.count(), 1);
    }

    void serverSwitchIsOneChange_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::newRow("new tunnel up") << "up";
        QTest::newRow("new tunnel fails") << "error";
        QTest::newRow("cancelled between the tunnels") << "cancel";
        QTest::newRow("new tunnel's program crashes") << "crash";
        QTest::newRow("quit while the new tunnel is made") << "quit";
    }

    // Another server while up: every state between the two tunnels reads as the switch, which
    // ends with the new tunnel, its failure, a crash without reconnection, the user's cancel or quit.
    void serverSwitchIsOneChange()
    {
        QFETCH(QString, ending);
        QVERIFY(connectAndComeUp());
        QList<QString> duringStates;
        // Context for the connection: it is destroyed at the end of the test and takes the
        // connection with it, so the lambda, which captures locals by reference, cannot run after
        // they are gone.
        QObject watching;
        connect(core.get(), &VpnCore::connectionStateChanged, &watching, [&](ConnectionState::Id) { duringStates.append(core->switchingTo()); });
        // Another server while up starts the switch at once: switchingTo names it before any state
        // has changed.
        core->setVpnServerIp(QStringLiteral("203.0.113.9"), QStringLiteral("Other"));
        QCOMPARE(core->switchingTo(), QStringLiteral("Other"));
        if (ending == QLatin1String("cancel")) {
            // FakeClient ends its stop at once, so the old tunnel is already Disconnected when
            // setVpnServerIp returns, and the new client is not made yet.
            QCOMPARE(core->state(), ConnectionState::Disconnected);
            // A disconnect in that gap cancels the switch: no second client comes, even after
            // settle and a further wait.
            core->disconnectFromVpn();
            QVERIFY(core->switchingTo().isEmpty());
            settle();
            QTest::qWait(20);
            QCOMPARE(clients.count(), 1);
            QCOMPARE(core->state(), ConnectionState::Disconnected);
            return;
        }
        QTRY_COMPARE(clients.count(), 2);
        QCOMPARE(core->switchingTo(), QStringLiteral("Other"));
        QCOMPARE(duringStates, QList<QString>({"Other", "Other", "Other"})); // Disconnecting, Disconnected, Preparing
        FakeClient* client = clients.last();
        client->report(ConnectionState::Connecting);
        QCOMPARE(core->switchingTo(), QStringLiteral("Other"));
        if (ending == QLatin1String("up"))
            client->report(ConnectionState::Connected);
        else if (ending == QLatin1String("error"))
            client->report(ConnectionState::Error, QStringLiteral("The VPN server did not answer in time."));
        else if (ending == QLatin1String("crash")) {
            // With reconnection on, the switch would go on through the reconnection.
            core->setAutoReconnectionOnError(false);
            client->crash();
        }
        else
            core->quit(2000);
        // Every ending clears switchingTo, and the last state change already reads it empty.
        QVERIFY(core->switchingTo().isEmpty());
        QCOMPARE(duringStates.last(), QString());
        // Only the failed new tunnel leaves an error text; a new tunnel that came up, a crash
        // without reconnection and a quit leave none.
        QCOMPARE(core->errorText().isEmpty(), ending != QLatin1String("error"));
        if (ending != QLatin1String("up")) {
            settle();
            QCOMPARE(core->state(), ConnectionState::Disconnected);
            // No ending but "up" leads to a third client.
            QCOMPARE(clients.count(), 2);
        }
    }

    void settingsChangedWhileConnected_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::newRow("protocol") << "protocol";
        QTest::newRow("chosen port") << "port";
        QTest::newRow("own DNS servers") << "dns";
        QTest::newRow("IPv6") << "ipv6";
    }

    // What the running tunnel was made without is announced; undone, it is not; reconnect()
    // makes the tunnel again with it, as one change.
    void settingsChangedWhileConnected()
    {
        QFETCH(QString, setting);
        GeneralSettings* settings = GeneralSettings::instance();
        // IPv6 is toggled against what the setting holds now, since init does not reset it;
        // change(false) puts each setting back.
        const bool ipv6 = settings->ipv6Enabled();
        const auto change = [&](bool apply) {
            if (setting == QLatin1String("protocol"))
                settings->setNetworkProtocol(apply ? NetworkProtocol::Stealth : NetworkProtocol::OpenVpnUdp);
            else if (setting == QLatin1String("port"))
                settings->setUdpPortIndex(apply ? 2 : 1);
            else if (setting == QLatin1String("dns"))
                settings->setUseCustomDnsServerAddresses(apply);
            else
                settings->setIpv6Enabled(apply ? !ipv6 : ipv6);
        };
        // A list of own DNS servers is given first, so turning them on has addresses to apply.
        settings->setUseCustomDnsServerAddresses(QStringList{QStringLiteral("192.0.2.53")});
        QVERIFY(connectAndComeUp());
        // transportName names the running tunnel's transport and is empty once disconnected.
        QCOMPARE(core->transportName(), QStringLiteral("OpenVPN (UDP)"));
        QVERIFY(!core->settingsAwaitReconnection());
        change(true);
        // A change is announced while it differs from what the tunnel was made with; undoing it
        // clears the announcement.
        QVERIFY(core->settingsAwaitReconnection());
        change(false);
        QVERIFY(!core->settingsAwaitReconnection());
        change(true);
        QVERIFY(core->settingsAwaitReconnection());

        // reconnect() runs as a switch: switchingTo is set at once, a second client is made with
        // the current settings, and nothing awaits reconnection any more.
        core->reconnect();
        QVERIFY(!core->switchingTo().isEmpty());
        QTRY_COMPARE(clients.count(), 2);
        // Already false once the new client is made, before it comes up.
        QVERIFY(!core->settingsAwaitReconnection());
        const VpnConnectionSettings made = clients.last()->connectionSettings();
        QCOMPARE(made.protocol, NetworkProtocol::Value(settings->networkProtocol()));
        QCOMPARE(made.userDns, settings->userDnsSettings());
        QCOMPARE(made.ipv6Enabled, settings->ipv6Enabled());
        clients.last()->report(ConnectionState::Connecting);
        clients.last()->report(ConnectionState::Connected);
        QVERIFY(core->switchingTo().isEmpty());

        // Settings go back before the disconnect, so later tests start from them.
        change(false);
        settings->setUseCustomDnsServerAddresses(false);
        core->disconnectFromVpn();
        QVERIFY(core->transportName().isEmpty());
        // Nothing runs: every setting applies at the next connection anyway.
        change(true);
        QVERIFY(!core->settingsAwaitReconnection());
        change(false);
    }

    // The rows give the order: with nothing learnt UDP, TCP, Stealth, with WireGuard first when
    // usable; a learnt transport moves to the front; WireGuard is dropped when unusable, even if
    // it worked last; a learnt value that is no transport, such as 9, is ignored.
    void automaticOrder_data()
    {
        QTest::addColumn<int>("lastWorking");
        QTest::addColumn<bool>("wireGuardUsable");
        QTest::addColumn<QList<int>>("order");
        const int udp = NetworkProtocol::OpenVpnUdp, tcp = NetworkProtocol::OpenVpnTcp, stealth = NetworkProtocol::Stealth,
                  wireGuard = NetworkProtocol::WireGuard;
        QTest::newRow("nothing learnt, no WireGuard") << -1 << false << QList<int>{udp, tcp, stealth};
        QTest::newRow("nothing learnt, WireGuard first") << -1 << true << QList<int>{wireGuard, udp, tcp, stealth};
        QTest::newRow("Stealth worked") << stealth << true << QList<int>{stealth, wireGuard, udp, tcp};
        QTest::newRow("TCP worked") << tcp << false << QList<int>{tcp, udp, stealth};
        QTest::newRow("WireGuard worked, now unusable") << wireGuard << false << QList<int>{udp, tcp, stealth};
        QTest::newRow("unknown value learnt") << 9 << false << QList<int>{udp, tcp, stealth};
    }

    void automaticOrder()
    {
        QFETCH(int, lastWorking);
        QFETCH(bool, wireGuardUsable);
        QFETCH(QList<int>, order);
        QList<int> made;
        // Called as a static, with only the two arguments; no core state is involved.
        for (NetworkProtocol::Value value : VpnCore::automaticOrder(lastWorking, wireGuardUsable))
            made.append(int(value));
        QCOMPARE(made, order);
    }

    // How each attempt ends: "up", "error" (the client gives up), "crash" (its program ends),
    // "silent" (nothing comes: the bound ends it), "noport" (TCP finds no open port).
    void automaticAttempts_data()
    {
        // Each row gives the transports expected in order and how each attempt ends; connected
        // names the one that comes up, or is empty when the whole run fails.
        QTest::addColumn<bool>("wireGuardDriver");
        QTest::addColumn<bool>("credentials");
        QTest::addColumn<int>("lastWorking");
        QTest::addColumn<QStringList>("outcomes");
        QTest::addColumn<QStringList>("tried");
        QTest::addColumn<QString>("connected");
        QTest::newRow("no WireGuard driver, UDP up") << false << true << -1 << QStringList{"up"} << QStringList{udpName} << udpName;
        // With the driver but no stored credentials WireGuard is left out; the "noport" TCP
        // attempt makes no client.
        QTest::newRow("driver without credentials, all fail")
            << true << false << -1 << QStringList{"error", "noport", "crash"} << QStringList{udpName, tcpName, stealthName} << QString();
        QTest::newRow("WireGuard silent, UDP crashes, TCP up")
            << true << true << -1 << QStringList{"silent", "crash", "up"} << QStringList{wireGuardName, udpName, tcpName} << tcpName;
        QTest::newRow("Stealth worked last, fails now, WireGuard up")
            << true << true << int(NetworkProtocol::Stealth) << QStringList{"error", "up"} << QStringList{stealthName, wireGuardName}
            << wireGuardName;
        // WireGuard learnt but no driver now: the run starts at UDP, as automaticOrder gives.
        QTest::newRow("WireGuard worked last, no driver now")
            << false << true << int(NetworkProtocol::WireGuard) << QStringList{"silent", "silent", "up"}
            << QStringList{udpName, tcpName, stealthName} << stealthName;
        // The learnt TCP goes first, and its attempt finds no open port.
        QTest::newRow("TCP worked last, all fail")
            << false << false << int(NetworkProtocol::OpenVpnTcp) << QStringList{"noport", "error", "silent"}
            << QStringList{tcpName, udpName, stealthName} << QString();
    }

    // The attempts come in order, each ends at its failure or its bound, the page shows one
    // connection being made throughout, and what connected is remembered.
    void automaticAttempts()
    {
        QFETCH(bool, wireGuardDriver);
        QFETCH(bool, credentials);
        QFETCH(int, lastWorking);
        QFETCH(QStringList, outcomes);
        QFETCH(QStringList, tried);
        QFETCH(QString, connected);
        makeAutomatic(wireGuardDriver, lastWorking);
        if (credentials)
            storeWireGuardCredentials();
        QTcpServer listener;
        // Listen only when a TCP attempt is expected to get past the port search; for "noport"
        // nothing listens on loopbackServer, so the search finds no port.
        const int tcpAttempt = tried.indexOf(tcpName);
        if (tcpAttempt >= 0 && outcomes.at(tcpAttempt) != QLatin1String("noport"))
            QVERIFY(listener.listen(QHostAddress(loopbackServer), openTcpPort));
        QStringList shown;
        QList<ConnectionState::Id> states;
        // Context for both connections, whose lambdas capture locals by reference; they go with it
        // at the end of the test.
        QObject watching;
        connect(core.get(), &VpnCore::tryingTransportChanged, &watching, [&](const QString& name) {
            // Empty names, as when a run ends, are left out, so shown must list each attempt once,
            // in order.
            if (!name.isEmpty())
                shown.append(name);
        });
        connect(core.get(), &VpnCore::connectionStateChanged, &watching, [&](ConnectionState::Id state) { states.append(state); });
        // QPointer, because the core destroys the clients it gives up on; the count of null
        // pointers later shows how many went.
        QList<QPointer<FakeClient>> made;

        core->setVpnServerIp(loopbackServer, QStringLiteral("Test"));
        core->connectToVpn();
        for (int i = 0; i < outcomes.size(); ++i) {
            const QString outcome = outcomes.at(i);
            // Wait for the attempt the row names before acting on it.
            QTRY_COMPARE(core->tryingTransport(), tried.at(i));
            QElapsedTimer attempt;
            attempt.start();
            if (outcome == QLatin1String("noport")) {
                // A "noport" attempt stays in Preparing and makes no client; it ends only at the
                // bound, no earlier than 100 before it.
                QCOMPARE(core->state(), ConnectionState::Preparing);
                QTRY_VERIFY_WITH_TIMEOUT(core->tryingTransport() != tried.at(i), 3000);
                QVERIFY2(attempt.elapsed() >= attemptBound - 100, qPrintable(QString::number(attempt.elapsed())));
                continue;
            }
            // made counts only attempts that made a client, so the client's number comes from it,
            // not from i.
            FakeClient* client = attemptClient(made.size() + 1, tried.at(i));
            QVERIFY2(client, qPrintable(tried.at(i)));
            made.append(client);
            // A TCP attempt must use the port the listener holds.
            if (tried.at(i) == tcpName)
                QCOMPARE(client->connectionSettings().port, openTcpPort);
            client->report(ConnectionState::Connecting);
            // transportName already shows the attempt's transport once it reports Connecting.
            QCOMPARE(core->transportName(), tried.at(i));
            if (outcome == QLatin1String("up")) {
                client->report(ConnectionState::Connected);
                break;
            }
            // An error or a crash is reported by the test; a silent attempt is waited out, up to 3
            // s, until the run moves on.
            if (outcome == QLatin1String("error"))
                client->report(ConnectionState::Error, QStringLiteral("The VPN server did not answer in time."));
            else if (outcome == QLatin1String("crash"))
                client->report(ConnectionState::Disconnected, QStringLiteral("CrashExit"));
            else
                QTRY_VERIFY_WITH_TIMEOUT(core->tryingTransport() != tried.at(i), 3000);
            const qint64 took = attempt.elapsed();
            // A failure goes on at once; silence only at the bound.
            if (outcome == QLatin1String("silent"))
                QVERIFY2(took >= attemptBound - 100 && took < 3 * attemptBound, qPrintable(QString::number(took)));
            else
                QVERIFY2(took < attemptBound / 2, qPrintable(QString::number(took)));
        }
        QCOMPARE(shown, tried);

        GeneralSettings* settings = GeneralSettings::instance();
        // Clients given up on: every client when nothing connected, all but the last otherwise;
        // the count of null QPointers must reach this, and no client beyond those made may exist.
        const int retired = connected.isEmpty() ? made.size() : made.size() - 1;
        if (!connected.isEmpty()) {
            QCOMPARE(core->state(), ConnectionState::Connected);
            QVERIFY(core->tryingTransport().isEmpty());
            QCOMPARE(core->transportName(), connected);
            // The connected transport is stored as lastWorkingProtocol; a failed run leaves the
            // learnt value as it was.
            QCOMPARE(networkProtocolName(NetworkProtocol::Value(settings->lastWorkingProtocol()), false), connected);
            QCOMPARE(core->currentClient(), made.last().data());
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(core->state(), ConnectionState::Disconnected, 3000);
            QVERIFY(core->tryingTransport().isEmpty());
            // The failed run's error starts "No protocol could connect" and names each transport
            // tried.
            QVERIFY2(core->errorText().startsWith(QLatin1String("No protocol could connect")), qPrintable(core->errorText()));
            for (const QString& name : tried)
                QVERIFY2(core->errorText().contains(name), qPrintable(core->errorText()));
            QCOMPARE(settings->lastWorkingProtocol(), lastWorking);
        }
        // One connection is made throughout: nothing between the attempts reads as an end.
        const QList<ConnectionState::Id> during = connected.isEmpty() ? states.mid(0, states.size() - 1) : states;
        for (ConnectionState::Id state : during)
            QVERIFY2(state == ConnectionState::Preparing || state == ConnectionState::Connecting || state == ConnectionState::Connected,
                     connectionStateName(state, true).toLatin1());
        // The clients given up on were stopped and went.
        QTRY_COMPARE(std::count_if(made.cbegin(), made.cend(), [](const QPointer<FakeClient>& client) { return client.isNull(); }),
                     std::ptrdiff_t(retired));
        QCOMPARE(clients.size(), made.size());
    }

    // A client given up on that reports late (its program still ending) changes nothing of the
    // attempt that followed.
    void lateReportsOfAnAbandonedAttempt()
    {
        // No WireGuard driver and Stealth learnt: the order is Stealth, UDP, TCP, so the old
        // client is the Stealth attempt and the next the UDP one.
        makeAutomatic(false, NetworkProtocol::Stealth);
        core->setVpnServerIp(loopbackServer, QStringLiteral("Test"));
        core->connectToVpn();
        QPointer<FakeClient> old = attemptClient(1, stealthName);
        QVERIFY(old);
        // This client stays alive in Disconnecting when stopped, so it can still report after the
        // core has moved on.
        old->endsAtOnce = false;
        old->report(ConnectionState::Connecting);
        // The Stealth attempt only reached Connecting, so the bound ends it and the UDP attempt
        // follows.
        FakeClient* next = attemptClient(2, udpName);
        QVERIFY(next);
        QVERIFY(old);
        // The core asked the old client to stop once, and it is still alive.
        QTRY_COMPARE(old->disconnectCalls, 1);
        next->report(ConnectionState::Connecting);

        // Every late report of the old client, whether up, byte counts, an address or an error,
        // must leave the attempt in progress as it is.
        old->report(ConnectionState::Connected);
        emit old->byteCountChanged(5000, 7000);
        emit old->assignedInternalIp(QStringLiteral("10.9.0.9"));
        old->report(ConnectionState::Error, QStringLiteral("late"));
        QCOMPARE(core->state(), ConnectionState::Connecting);
        QCOMPARE(core->tryingTransport(), udpName);
        QCOMPARE(core->currentClient(), next);
        QVERIFY(core->errorText().isEmpty());
        QCOMPARE(clients.size(), 2);

        next->report(ConnectionState::Connected);
        QCOMPARE(core->state(), ConnectionState::Connected);
        emit old->byteCountChanged(5000, 7000);
        old->report(ConnectionState::Disconnecting);
        QCOMPARE(core->state(), ConnectionState::Connected);
        // The old client's byte counts were not taken: nothing downloaded shows on the connected
        // tunnel.
        QCOMPARE(core->downloadedInfo()->byteCount(), quint64(0));
        // UDP, which came up, is remembered, not the old client's late Connected.
        QCOMPARE(GeneralSettings::instance()->lastWorkingProtocol(), int(NetworkProtocol::OpenVpnUdp));
        old->report(ConnectionState::Disconnected);
        // Only the old client's own Disconnected lets it be destroyed.
        QTRY_VERIFY(old.isNull());
        QCOMPARE(core->state(), ConnectionState::Connected);
        // Two bounds pass with no new client: the abandoned attempt's end starts no further
        // attempt.
        QTest::qWait(2 * attemptBound);
        QCOMPARE(clients.size(), 2);
    }

    void automaticRunIsCancelled_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("searching");
        QTest::newRow("disconnect during an attempt") << "disconnect" << false;
        QTest::newRow("disconnect during the port search") << "disconnect" << true;
        QTest::newRow("sign-out") << "leave" << false;
        QTest::newRow("quit") << "quit" << false;
        QTest::newRow("quit during the port search") << "quit" << true;
        QTest::newRow("another server") << "server" << false;
        QTest::newRow("another server during the port search") << "server" << true;
    }

    // The user's action ends the run: no later attempt starts, except the new server's own run.
    void automaticRunIsCancelled()
    {
        QFETCH(QString, action);
        QFETCH(bool, searching);
        // Searching rows learn TCP, which goes first, and nothing listens, so the run is still
        // searching ports in Preparing when the action comes; the other rows act during the UDP
        // attempt.
        makeAutomatic(false, searching ? int(NetworkProtocol::OpenVpnTcp) : -1);
        core->setVpnServerIp(loopbackServer, QStringLiteral("Test"));
        core->connectToVpn();
        if (searching) {
            QCOMPARE(core->state(), ConnectionState::Preparing);
        } else {
            QVERIFY(attemptClient(1, udpName));
            clients.last()->report(ConnectionState::Connecting);
        }
        // Clients made so far; no later attempt may add one, except the new server's.
        const int made = clients.size();
        if (action == QLatin1String("disconnect"))
            core->disconnectFromVpn();
        else if (action == QLatin1String("leave"))
            core->leave();
        else if (action == QLatin1String("quit"))
            core->quit(1000);
        else
            core->setVpnServerIp(QStringLiteral("127.0.7.2"), QStringLiteral("Other"));
        if (action != QLatin1String("server")) {
            QCOMPARE(core->state(), ConnectionState::Disconnected);
            QVERIFY(core->tryingTransport().isEmpty());
            // Three bounds pass, long enough for any attempt the run still had to show up.
            QTest::qWait(3 * attemptBound);
            QCOMPARE(clients.size(), made);
            QCOMPARE(core->state(), ConnectionState::Disconnected);
            QVERIFY(core->tryingTransport().isEmpty());
            QVERIFY(core->errorText().isEmpty());
            return;
        }
        // The new server's run starts from the top of the order.
        QTRY_COMPARE(core->tryingTransport(), searching ? tcpName : udpName);
        // During a port search the new run searches again and makes no client yet; otherwise its
        // UDP client gets the new server.
        FakeClient* client = searching ? nullptr : attemptClient(made + 1, udpName);
        if (!searching) {
            QVERIFY(client);
            QCOMPARE(client->connectionSettings().serverAddress, QStringLiteral("127.0.7.2"));
            client->report(ConnectionState::Connecting);
            client->report(ConnectionState::Connected);
            QCOMPARE(core->state(), ConnectionState::Connected);
        }
        // The switch is over once the new server's UDP tunnel is up, and still shown while the new
        // run searches.
        QVERIFY(core->switchingTo().isEmpty() == !searching);
    }

    // A crash after the tunnel was up reconnects over the transport and port that connected,
    // without the run of attempts.
    void crashAfterAutomaticConnectionReconnectsOverTheSame()
    {
        makeAutomatic(false, -1);
        core->setAutoReconnectionOnError(true);
        QTcpServer listener;
        // The TCP attempt needs an open port on loopbackServer.
        QVERIFY(listener.listen(QHostAddress(loopbackServer), openTcpPort));
        core->setVpnServerIp(loopbackServer, QStringLiteral("Test"));
        core->connectToVpn();
        QVERIFY(attemptClient(1, udpName));
        // The UDP attempt fails at once, so the run moves to TCP.
        clients.last()->report(ConnectionState::Error, QStringLiteral("The VPN server did not answer in time."));
        FakeClient* tcp = attemptClient(2, tcpName);
        QVERIFY(tcp);
        tcp->report(ConnectionState::Connecting);
        tcp->report(ConnectionState::Connected);
        QList<ConnectionState::Id> states;
        QObject watching;
        // Only states after the TCP tunnel came up are watched, so the reconnection's own states
        // can be checked.
        connect(core.get(), &VpnCore::connectionStateChanged, &watching, [&](ConnectionState::Id state) { states.append(state); });

        tcp->crash();
        // With reconnection on, the crash goes to Reconnecting, not into a new run.
        QCOMPARE(core->state(), ConnectionState::Reconnecting);
        FakeClient* again = attemptClient(3, tcpName);
        QVERIFY(again);
        // The same transport and the port found before, with no new search: no state was Preparing
        // and no transport is shown as tried.
        QCOMPARE(again->connectionSettings().port, openTcpPort);
        QVERIFY(core->tryingTransport().isEmpty());
        QVERIFY(!states.contains(ConnectionState::Preparing));
        // Not bounded as an attempt: the client's own deadline applies.
        again->report(ConnectionState::Connecting);
        QTest::qWait(2 * attemptBound);
        QCOMPARE(core->state(), ConnectionState::Connecting);
        again->report(ConnectionState::Connected);
        QCOMPARE(core->state(), ConnectionState::Connected);
        // No fourth client: the reconnection stays one client.
        QCOMPARE(clients.size(), 3);
    }

    // With the automatic choice any transport that is up is right; leaving it, the chosen one counts again.
    void automaticChoiceWhileConnected()
    {
        GeneralSettings* settings = GeneralSettings::instance();
        QVERIFY(connectAndComeUp());
        settings->setNetworkProtocol(NetworkProtocol::Stealth);
        // A manual choice other than the running UDP awaits reconnection, while the automatic
        // choice accepts the running transport.
        QVERIFY(core->settingsAwaitReconnection());
        settings->setAutomaticProtocol(true);
        QVERIFY(!core->settingsAwaitReconnection());
        settings->setAutomaticProtocol(false);
        QVERIFY(core->settingsAwaitReconnection());
        settings->setAutomaticProtocol(true);
        // A reconnection for other settings makes a whole run, from the top of the order.
        settings->setIpv6Enabled(!settings->ipv6Enabled());
        QVERIFY(core->settingsAwaitReconnection());
        core->setAttemptBound(attemptBound);
        // Without WireGuard the whole run starts at UDP; the bound set here keeps its attempts
        // short.
        core->setWireGuardSupport([] { return false; });
        core->reconnect();
        QTRY_COMPARE(core->tryingTransport(), udpName);
        // A reconnection under the automatic choice shows "Automatic" as what it switches to.
        QCOMPARE(core->switchingTo(), QStringLiteral("Automatic"));
        // IPv6 is flipped back, since init does not reset it.
        settings->setIpv6Enabled(!settings->ipv6Enabled());
    }

    // A refused password ends the run: no other transport mends it.
    void refusedPasswordEndsTheAutomaticRun()
    {
        makeAutomatic(false, -1);
        core->setVpnServerIp(loopbackServer, QStringLiteral("Test"));
        core->connectToVpn();
        QVERIFY(attemptClient(1, udpName));
        clients.last()->report(ConnectionState::Connecting);
        // A refused password ends the run at once with the account remedy; no bound is waited for.
        clients.last()->rejectCredentials();
        QCOMPARE(core->state(), ConnectionState::Disconnected);
        QCOMPARE(core->errorRemedy(), VpnCore::CheckAccount);
        QVERIFY(core->tryingTransport().isEmpty());
        QTest::qWait(2 * attemptBound);
        // Two bounds pass with no second attempt.
        QCOMPARE(clients.size(), 1);
    }

    void onlineTimeText_data()
    {
        QTest::addColumn<QDateTime>("since");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("text");
        const QDateTime start(QDate(2026, 3, 10), QTime(12, 0, 0));
        // Hours, minutes and seconds, two digits each, with the hours not wrapped at 24: 25 hours
        // give "25:00:00" and 100 hours 59 seconds give "100:00:59".
        QTest::newRow("nothing yet") << start << start << "00:00:00";
        // Example: 3600 + 120 + 3 = 3723 s gives 1 h, 2 min, 3 s, "01:02:03".
        QTest::newRow("mixed") << start << start.addSecs(3600 + 2 * 60 + 3) << "01:02:03";
        QTest::newRow("more than a day") << start << start.addSecs(25 * 3600) << "25:00:00";
        const QDateTime lateEvening(QDate(2026, 3, 10), QTime(23, 0, 0));
        // The two times fall on different days, and the text counts the two hours between them.
        QTest::newRow("across midnight") << lateEvening << QDateTime(QDate(2026, 3, 11), QTime(1, 0, 0)) << "02:00:00";
        QTest::newRow("a hundred hours") << start << start.addSecs(100 * 3600 + 59) << "100:00:59";
    }

    void onlineTimeText()
    {
        QFETCH(QDateTime, since);
        QFETCH(QDateTime, now);
        QFETCH(QString, text);
        QCOMPARE(VpnCore::onlineTimeText(since, now), text);
    }

    void onlineTimeFollowsTheClock()
    {
        QDateTime now(QDate(2026, 3, 10), QTime(22, 30, 0));
        // The core takes the time from this clock, so the test moves time by changing now.
        core->setClock([&now] { return now; });
        QVERIFY(connectAndComeUp());
        QCOMPARE(core->onlineTime(), QStringLiteral("00:00:00"));
        // 25 hours and 61 seconds later, 90061 s, shown as "25:01:01".
        now = now.addSecs(25 * 3600 + 61);
        QSignalSpy changed(core.get(), &VpnCore::vpnOnlineTimeChanged);
        // The timer's slot is called directly, so no real second has to pass.
        core->onOnlineActivityTimerEvent();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(core->onlineTime(), QStringLiteral("25:01:01"));
        core->disconnectFromVpn();
        // Disconnecting puts the text back to zero.
        QCOMPARE(core->onlineTime(), QStringLiteral("00:00:00"));
    }

    // Connected, the time online is told once a second, when its text changes, and the client
    // wakes no more often for it; after the end nothing ticks.
    void onlineTimeTicksOncePerSecond()
    {
        QVERIFY(connectAndComeUp());
        QSignalSpy changed(core.get(), &VpnCore::vpnOnlineTimeChanged);
        // 2.3 s of real time allows two or three changes, and the last one shows two whole
        // seconds.
        QTest::qWait(2300);
        QVERIFY2(changed.count() >= 2 && changed.count() <= 3, qPrintable(QString::number(changed.count())));
        QCOMPARE(changed.last().first().toString(), QStringLiteral("00:00:02"));
        core->disconnectFromVpn();
        const int afterEnd = changed.count();
        QTest::qWait(1200);
        // At most one change after the end, such as the reset to zero.
        QVERIFY(changed.count() - afterEnd <= 1);
        QCOMPARE(core->onlineTime(), QStringLiteral("00:00:00"));
    }

    // What a killed client left in its private folder (a tunnel configuration with the key, a bug
    // report's archive and settings) goes at the next start.
    void leftoversAreRemovedAtStart()
    {
        const QStringList names{QStringLiteral("Ab12Cd.general.ovpn"), QStringLiteral("velmora_logs_2026-12-13_10-00-00.zip"),
                                QStringLiteral("velmora_config_2026-12-13_10-00-00.ini")};
        // Each file is created empty and closed as its QFile goes out of scope.
        for (const QString& name : names) {
            QFile file(ApplicationPaths::runFilesPath() + QLatin1Char('/') + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // The repair at start leaves the run-files folder with none of the three.
        core->repairProtectionState();
        QCOMPARE(QDir(ApplicationPaths::runFilesPath()).entryList(QDir::Files), QStringList());
    }

    // The sanitizer build catches a controller that hears its client while being destroyed.
    void clientReportingAsItGoes()
    {
        FakeClient* client = connectAndComeUp();
        QVERIFY(client);
        // Makes the destructor report Disconnecting while the core that owns the client is being
        // destroyed.
        client->reportsOnDestruction = true;
        QPointer<FakeClient> watched(client);
        core.reset();
        // The core owns the client, so resetting the core destroyed the client too.
        QVERIFY(watched.isNull());
    }

    void protectionAndDnsAroundTheTunnel()
    {
        // The user's DNS entries before any tunnel, which the restore after it must carry.
        const QStringList user = userEntries();
        QVERIFY(!user.isEmpty());
        // The tunnel pushes one IPv4 DNS server and none for IPv6.
        FakeClient* client = connectAndComeUp(DnsSettings(QStringLiteral("10.8.0.1")), DnsSettings());
        QVERIFY(client);
        QCOMPARE(client->connectCalls, 1);
        QCOMPARE(client->connectionSettings().serverAddress, serverAddress);
        DnsManager manager;
        manager.loadConnections();
        // Once up: the kill switch on for the server with local devices, then the tunnel's DNS
        // built from what was pushed.
        const QStringList up{killSwitchEnable(),
                             dnsCommand(QStringLiteral("vpn"), manager.vpnDnsEntries(DnsSettings(QStringLiteral("10.8.0.1")), DnsSettings()))};
        QTRY_COMPARE(commands(), up);
        QVERIFY(core->protectionOn());
        // Both are recorded as on, the records repairProtectionState acts on at a later start.
        QVERIFY(StatusSettings().killswitchActivated());
        QVERIFY(StatusSettings().dnsActivated());

        QSignalSpy events(core.get(), &VpnCore::killSwitchEventActivated);
        core->disconnectFromVpn();
        // The user's disconnect lifts the block first, then puts the user's DNS back; no
        // kill-switch event comes, since the user ended the tunnel.
        QTRY_COMPARE(commands(), up + QStringList({killSwitchDisable(), dnsCommand(QStringLiteral("user"), user)}));
        QCOMPARE(core->state(), ConnectionState::Disconnected);
        QVERIFY(!core->protectionOn());
        QTRY_VERIFY(!StatusSettings().killswitchActivated());
        QTRY_VERIFY(!StatusSettings().dnsActivated());
        QCOMPARE(events.count(), 0);
    }

    // Text of the server feed that is no address never becomes a tunnel's server or the kill switch's.
    void hostileServerAddressesAreRefused_data()
    {
        QTest::addColumn<QString>("address");
        // Rows: directives after a line break, a quote, a blank before an option, an option alone,
        // a final line break, and 130 copies of "a." before "example", 267 characters in all.
        QTest::newRow("address, then directives") << "1.2.3.4\nscript-security 2\nup /bin/sh";
        QTest::newRow("quote") << "198.51.100.7\" \"local";
        QTest::newRow("blank and option") << "198.51.100.7 --flush";
        QTest::newRow("option") << "--up";
        QTest::newRow("final line break") << "198.51.100.7\n";
        QTest::newRow("over-long") << QString(QStringLiteral("a.")).repeated(130) + QStringLiteral("example");
    }

    void hostileServerAddressesAreRefused()
    {
        QFETCH(QString, address);
        // A valid earlier choice, so the refusal can be seen to keep it.
        core->setVpnServerIp(serverAddress, QStringLiteral("Earlier"));
        MessageCapture capture;
        core->setVpnServerIp(address, QStringLiteral("Hostile"));
        QVERIFY(capture.messages(QtWarningMsg).contains(QStringLiteral("VpnCore: Refused a server address that is no host name or IP address")));
        // The earlier choice stays.
        core->connectToVpn();
        // One client, made for the earlier server.
        QCOMPARE(clients.size(), 1);
        QCOMPARE(clients.first()->connectionSettings().serverAddress, serverAddress);
        core->disconnectFromVpn();
        settle();
        // No message to the service, kill switch or DNS, holds the refused text.
        for (const QString& message : qAsConst(service.received))
            QVERIFY2(!message.contains(address), qPrintable(message));
    }

    // A name is fine for a tunnel, but the kill switch takes an IP address only.
    void killSwitchTakesOnlyAnAddress()
    {
        core->setVpnServerIp(QStringLiteral("nl1.vpn.example"), QStringLiteral("Named"));
        core->connectToVpn();
        QCOMPARE(clients.size(), 1);
        MessageCapture capture;
        clients.last()->report(ConnectionState::Connecting);
        clients.last()->report(ConnectionState::Connected);
        // Only one command goes out once up, the DNS switch; a name gets no killswitch line.
        QTRY_COMPARE(commands().size(), 1);
        QVERIFY(commands().first().startsWith(QLatin1String("dns vpn ")));
        // The block is neither on nor recorded; only the warning tells why.
        QVERIFY(!core->protectionOn());
        QVERIFY(capture.messages(QtWarningMsg).contains(QStringLiteral("KillSwitch: Refused to activate protection, the VPN public IP is no IP address")));
        // Nothing recorded that the next start would have to undo.
        QTRY_VERIFY(!StatusSettings().killswitchActivated());
    }

    void hostilePushedDnsIsDropped_data()
    {
        QTest::addColumn<QString>("pushed");
        // Rows: a command after an address, a line break, a quote, an option, an IPv6 address with
        // a zone, and an entry separator.
        QTest::newRow("command after the address") << "8.8.8.8 & calc";
        QTest::newRow("line break") << "10.8.0.1\nreset";
        QTest::newRow("quote") << "10.8.0.1\" \"x";
        QTest::newRow("option") << "--reset";
        QTest::newRow("ipv6 zone") << "fe80::1%eth0";
        QTest::newRow("entry separator") << "10.8.0.1@x,10.8.0.2";
    }

    // Whatever a tunnel client hands up, the dns program gets addresses only.
    void hostilePushedDnsIsDropped()
    {
        QFETCH(QString, pushed);
        MessageCapture capture;
        // IPv4 pushes the hostile entry beside a good one; IPv6 pushes only the hostile one.
        QVERIFY(connectAndComeUp(DnsSettings(QStringList{pushed, QStringLiteral("10.8.0.1")}, false), DnsSettings(pushed)));
        DnsManager manager;
        manager.loadConnections();
        QTRY_COMPARE(commands().size(), 2);
        // The dns command must equal the one built from the good IPv4 server alone and nothing for
        // IPv6.
        QCOMPARE(commands().at(1), dnsCommand(QStringLiteral("vpn"), manager.vpnDnsEntries(DnsSettings(QStringLiteral("10.8.0.1")), DnsSettings())));
        for (const QString& message : qAsConst(service.received))
            QVERIFY2(!message.contains(pushed), qPrintable(message));
        // The dropped entries are logged as a warning.
        QVERIFY(capture.messages(QtWarningMsg).contains(QStringLiteral("VpnCore: Dropped pushed DNS servers that are no IP addresses")));
    }

    void nothingPushedUsesTheTunnelDefaults()
    {
        QVERIFY(connectAndComeUp(DnsSettings(), DnsSettings()));
        DnsManager manager;
        manager.loadConnections();
        const DnsSettings ipv4(QStringLiteral("172.16.0.1"));
        const DnsSettings ipv6(QStringLiteral("fd00:dead:beef:cafe::1"));
        // With nothing pushed the tunnel defaults of both families are used; the test first pins
        // what those defaults are.
        QCOMPARE(Environment::defaultDnsIpv4(), ipv4.addresses().first());
        QCOMPARE(Environment::defaultDnsIpv6(), ipv6.addresses().first());
        // value(1) stays empty until a second command is in, so QTRY waits for the dns command
        // behind the killswitch one.
        QTRY_COMPARE(commands().value(1), dnsCommand(QStringLiteral("vpn"), manager.vpnDnsEntries(ipv4, ipv6)));
    }

    void leftoverTunnelDnsIsNotTakenAsTheUsers()
    {
        // The user's entries before any tunnel.
        const QStringList user = userEntries();
        QVERIFY(connectAndComeUp());
        core->disconnectFromVpn();
        // A tunnel DNS left on Ethernet, as after a failed switch back.
        Registry(QString::fromLatin1(RegistryFixture::ipv4InterfacesKey) + QLatin1Char('\\') + DnsFixture::ethernet)
            .setValue(QStringLiteral("NameServer"), QStringLiteral("172.16.0.1"));
        // Ethernet now holds the IPv4 tunnel default, so reading the adapters afresh gives other
        // entries.
        QVERIFY(userEntries() != user);
        QVERIFY(connectAndComeUp());
        forgetCommands();
        core->disconnectFromVpn();
        // The restore still carries the entries from before the first tunnel, not the leftover.
        QTRY_COMPARE(commands(), QStringList({killSwitchDisable(), dnsCommand(QStringLiteral("user"), user)}));
    }

    // A new process that finds the tunnel's servers on the adapters holds no entries of the
    // user's: it has the dns program restore what it saved.
    void freshProcessOnTunnelDnsRestoresTheSavedServers()
    {
        Registry(QString::fromLatin1(RegistryFixture::ipv4InterfacesKey) + QLatin1Char('\\') + DnsFixture::ethernet)
            .setValue(QStringLiteral("NameServer"), QStringLiteral("172.16.0.1"));
        // A new core that never saw the user's entries, made while Ethernet holds the tunnel
        // default.
        makeCore();
        QVERIFY(connectAndComeUp());
        forgetCommands();
        core->disconnectFromVpn();
        // With no entries of the user's to give, it has the dns program reset.
        QTRY_COMPARE(commands(), QStringList({killSwitchDisable(), QStringLiteral("dns reset")}));
    }

    void noKillSwitchWhereTheClientHasNone()
    {
        clientsSupportKillSwitch = false;
        QVERIFY(connectAndComeUp());
        // A client without a kill switch gets only the DNS command.
        QTRY_COMPARE(commands().count(), 1);
        QVERIFY(commands().first().startsWith(QLatin1String("dns vpn")));
        QVERIFY(!core->protectionOn());
        QTRY_VERIFY(!StatusSettings().killswitchActivated());
    }

    void reconnectsThreeTimesKeepingProtection()
    {
        core->setAutoReconnectionOnError(true);
        QVERIFY(connectAndComeUp());
        QTRY_VERIFY(commands().contains(killSwitchEnable()));
        QSignalSpy events(core.get(), &VpnCore::killSwitchEventActivated);
        MessageCapture capture;

        // Each crash reconnects with the block held; each new client only reaches Connecting
        // before it crashes too.
        for (int attempt = 1; attempt <= 3; ++attempt) {
            clients.last()->crash();
            QCOMPARE(core->state(), ConnectionState::Reconnecting);
            QVERIFY(core->protectionOn());
            QVERIFY(StatusSettings().killswitchActivated());
            // With no reconnect delay the next client comes on its own; QTRY waits for it.
            QTRY_COMPARE(clients.count(), attempt + 1);
            QVERIFY(core->protectionOn());
            QCOMPARE(clients.last()->connectCalls, 1);
            QCOMPARE(clients.last()->connectionSettings().serverAddress, serverAddress);
            clients.last()->report(ConnectionState::Connecting);
        }
        // The third reconnection is logged with its number.
        QVERIFY(capture.messages(QtInfoMsg).contains(QStringLiteral("VpnCore: Going to reconnection...3")));
        QVERIFY(!capture.messages(QtCriticalMsg).contains(QStringLiteral("VpnCore: Can't reconnect after 3 attempts...")));

        QSignalSpy states(core.get(), &VpnCore::connectionStateChanged);
        // The fourth crash has no reconnection left: the core ends in Disconnected without passing
        // through Reconnecting, logged as critical.
        clients.last()->crash();
        QVERIFY(capture.messages(QtCriticalMsg).contains(QStringLiteral("VpnCore: Can't reconnect after 3 attempts...")));
        QCOMPARE(core->state(), ConnectionState::Disconnected);
        for (const QList<QVariant>& state : qAsConst(states))
            QVERIFY(state.first().value<ConnectionState::Id>() != ConnectionState::Reconnecting);
        // One kill-switch event, for this end; the three reconnections raised none.
        QCOMPARE(events.count(), 1);
        // The block is held after the end, and no disable was sent even after settle.
        QVERIFY(core->protectionOn());
        QVERIFY(StatusSettings().killswitchActivated());
        settle();
        QCOMPARE(clients.count(), 4);
        QVERIFY(!commands().contains(killSwitchDisable()));

        // disableKillSwitch lifts it: the last killswitch command is the disable, and the record
        // goes.
        core->disableKillSwitch();
        QTRY_COMPARE(commands().filter(QRegularExpression(QStringLiteral("^killswitch "))).last(), killSwitchDisable());
        QVERIFY(!core->protectionOn());
        QTRY_VERIFY(!StatusSettings().killswitchActivated());
    }

    void endWithoutReconnection_data()
    {
        QTest::addColumn<bool>("reconnection");
        QTest::addColumn<QString>("reason");
        QTest::newRow("reconnection off") << false << "CrashExit";
        QTest::newRow("not a crash") << true << "Connection refused";
    }

    void endWithoutReconnection()
    {
        QFETCH(bool, reconnection);
        QFETCH(QString, reason);
        core->setAutoReconnectionOnError(reconnection);
        FakeClient* client = connectAndComeUp();
        QVERIFY(client);
        QSignalSpy events(core.get(), &VpnCore::killSwitchEventActivated);
        // The client reports the end and then tries Reconnecting itself; with reconnection off, or
        // a reason other than CrashExit, the core stays Disconnected.
        client->report(ConnectionState::Disconnected, reason);
        emit client->connectionStateChanged(ConnectionState::Reconnecting, QString(), true, QString());
        QCOMPARE(core->state(), ConnectionState::Disconnected);
        QVERIFY(core->isDisconnected());
        // It neither wants a reconnection nor makes a client; the block is held and one event
        // raised.
        QVERIFY(!core->wantsReconnection());
        QCOMPARE(events.count(), 1);
        QVERIFY(core->protectionOn());
        settle();
        QCOMPARE(clients.count(), 1);
    }

    // The address asked for before the tunnel came up, answered after it: it is the home
    // address and must not be shown as the tunnel's; the tunnel's own answer is.
    void lateAddressAnswerIsNotTheTunnels()
    {
        LocalProvider provider;
        QVERIFY(provider.start());
        // A provider of its own, so the geo-IP delay set here touches no other test.
        NetworkApi api(nullptr, {provider.host(), provider.host(), provider.host()});
        core->setNetworkApi(&api);
        // No name of the check leaves this machine.
        core->protection()->setLookup([](const QString&) { return -1; });
        QStringList answered;
        // Every answer the api gives, in the order they came.
        connect(&api, &NetworkApi::currentLocationFor, this, [&answered](const QString&, const Location& location) { answered.append(location.ip()); });
        // The geo-IP answer is held back, so the request made next is still open when the tunnel
        // comes up 300 ms later.
        provider.setFault(QStringLiteral("/v3/geoip"), QJsonObject{{QStringLiteral("delay"), 1.0}});
        core->requestCurrentIpAddress(0);
        QTest::qWait(300);
        QVERIFY(connectAndComeUp());
        // Later geo-IP answers come without the hold.
        provider.setFault(QStringLiteral("/v3/geoip"), QJsonObject());
        QTRY_COMPARE_WITH_TIMEOUT(answered, QStringList{QStringLiteral("127.0.0.1")}, 5000);
        // The home answer came after Connected, so it is not shown as the tunnel's.
        QVERIFY(core->location()->ip().isEmpty());
        // The tunnel's own request, a second after Connected.
        QTRY_COMPARE_WITH_TIMEOUT(core->location()->ip(), QStringLiteral("127.0.0.1"), 10000);
        // Two answers: the early one, not shown, and the tunnel's own.
        QCOMPARE(answered.count(), 2);
        // The controller holds the backend by a plain pointer: it goes first.
        core.reset();
    }

    // The check runs for each tunnel while it is up: from Connected, its name asked once the dns
    // program switched the adapters, its own geo-IP request answered; gone on disconnect, and a
    // reconnection asks about a new name. The provider (on loopback) sees no tunnel here: a leak.
    void protectionCheckFollowsTheTunnel()
    {
        LocalProvider provider;
        // The provider's DNS responder runs too, so the lookup hook can ask it.
        QVERIFY(provider.start({QStringLiteral("--dns-port"), QStringLiteral("0")}));
        NetworkApi api(nullptr, {provider.host(), provider.host(), provider.host()});
        core->setNetworkApi(&api);
        ProtectionCheck* check = core->protection();
        // With 20000 as the first timeout the verdict below must come from the answers, within the
        // 15000 the test waits.
        check->setTimeouts(20000, 0);
        // No IPv6 routes, so routes give no leak.
        check->setRouteReader([](QList<Ipv6Route>* routes) {
            routes->clear();
            return true;
        });
        QStringList lookups;
        // Records each name, asks the provider's responder and reports the lookup finished on a
        // later pass, with check as context.
        check->setLookup([&lookups, &provider, check](const QString& name) {
            lookups.append(name);
            provider.askResponder(name);
            QTimer::singleShot(0, check, [check, name] { check->lookupFinished(name); });
            return -1;
        });

        QVERIFY(connectAndComeUp());
        QCOMPARE(check->state(), ProtectionCheck::Checking);
        const QString first = check->name();
        // Connected alone does not look the name up: the dns program's run has to end first, which
        // the service reports at once here.
        QVERIFY(lookups.isEmpty());
        QTRY_COMPARE(lookups, QStringList{first});
        QTRY_COMPARE_WITH_TIMEOUT(check->state(), ProtectionCheck::Leaking, 15000);
        // Loopback is both the address the provider saw and the resolver that asked, neither of
        // them the tunnel's server: an address leak, then a resolver leak.
        QCOMPARE(check->verdict().leaks, (QList<ProtectionLeak>{{ProtectionLeak::Address, QStringLiteral("127.0.0.1")},
                                                                {ProtectionLeak::Resolver, QStringLiteral("127.0.0.1")}}));
        core->disconnectFromVpn();
        // Disconnecting hides the check at once.
        QCOMPARE(check->state(), ProtectionCheck::Hidden);

        QVERIFY(connectAndComeUp());
        const QString second = check->name();
        QVERIFY(!second.isEmpty() && second != first);
        core->disconnectFromVpn();
        DnsCheckReply tunnel;
        tunnel.valid = true;
        tunnel.askers = {{QStringLiteral("10.0.0.53"), serverAddress}};
        // Answers for the second tunnel's name that come after its end, a DNS reply naming the
        // server and a seen server address, leave the check Hidden.
        emit api.dnsCheckFinished(second, tunnel);
        Location seen;
        seen.setAddress(serverAddress, QStringLiteral("NL"));
        emit api.currentLocationFor(second, seen);
        QCOMPARE(check->state(), ProtectionCheck::Hidden);

        // A quick reconnection: the first tunnel's switch, its restore and the new switch run one
        // after another; only the last one's end lets the name be asked.
        forgetCommands();
        // dns is dropped from endAtOnce, so each of its runs waits for the test to report its end.
        service.endAtOnce = QStringList{QStringLiteral("killswitch")};
        lookups.clear();
        QVERIFY(connectAndComeUp());
        core->disconnectFromVpn();
        QVERIFY(connectAndComeUp());
        const QString third = check->name();
        QCOMPARE(check->state(), ProtectionCheck::Checking);
        // The runs in order: the first tunnel's switch, its restore, the second tunnel's switch.
        const QStringList runs{QStringLiteral("vpn"), QStringLiteral("user"), QStringLiteral("vpn")};
        for (int run = 0; run < runs.size(); ++run) {
            // The next dns run goes out only after the one before it was reported ended.
            QTRY_COMPARE(commands().filter(QRegularExpression(QStringLiteral("^dns "))).count(), run + 1);
            QVERIFY(commands().filter(QRegularExpression(QStringLiteral("^dns "))).last().startsWith(QStringLiteral("dns ") + runs.at(run)));
            QTest::qWait(50);
            // No lookup while any of the three runs is still open.
            QVERIFY(lookups.isEmpty());
            // The test reports each run's start and end itself, each run under a number of its
            // own.
            service.send(QStringLiteral("started:%1,0,dns\n").arg(700 + run));
            service.send(QStringLiteral("finished:%1,0,dns\n").arg(700 + run));
        }
        // Only after the third run ended is the third tunnel's name looked up, once.
        QTRY_COMPARE(lookups, QStringList{third});
        // The controller holds the backend by a plain pointer: it goes first.
        core.reset();
    }

    void newServerWhileUpSwitchesProtectionOff()
    {
        QVERIFY(connectAndComeUp());
        // Both commands of the tunnel are in: killswitch and dns.
        QTRY_COMPARE(commands().count(), 2);
        QSignalSpy events(core.get(), &VpnCore::killSwitchEventActivated);
        core->setVpnServerIp(QStringLiteral("203.0.113.9"), QStringLiteral("Other"));
        // A new client for the new server, with no user action between.
        QTRY_COMPARE(clients.count(), 2);
        QCOMPARE(clients.last()->connectionSettings().serverAddress, QStringLiteral("203.0.113.9"));
        QTRY_VERIFY(commands().contains(killSwitchDisable()));
        QVERIFY(!core->protectionOn());
        // The block is lifted for the switch, and no kill-switch event is raised.
        QCOMPARE(events.count(), 0);
    }

    // A reconnection that holds the block and searches a TCP port again: no port answering keeps
    // the block and says so; the user's cancel lifts it.
    void heldBlockThroughAPortSearch_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("no port answers") << false;
        QTest::newRow("cancelled") << true;
    }

    void heldBlockThroughAPortSearch()
    {
        QFETCH(bool, cancel);
        GeneralSettings* settings = GeneralSettings::instance();
        settings->setNetworkProtocol(NetworkProtocol::OpenVpnTcp);
        // TCP at port index 0, with reconnection on and a port search of 1 second.
        settings->setTcpPortIndex(0);
        core->setAutoReconnectionOnError(true);
        core->setPortSearchSeconds(1);
        // Nothing listens there: every port is refused at once, on loopback.
        const QString silent = QStringLiteral("127.0.3.9");
        core->setVpnServerIp(silent, QStringLiteral("Loopback"));
        FakeClient* client = nullptr;
        // Port 443 is given as open, so the first connection is made at once without a search.
        core->onPortIsAvailable(443);
        QCOMPARE(clients.count(), 1);
        client = clients.last();
        client->report(ConnectionState::Connecting);
        emit client->assignedInternalIp(tunnelAddress);
        client->report(ConnectionState::Connected);
        QTRY_VERIFY(core->protectionOn());
        QSignalSpy events(core.get(), &VpnCore::killSwitchEventActivated);

        client->crash();
        // The crash reconnects through a new port search, so the core is in Preparing with the
        // block still held.
        QTRY_COMPARE(core->state(), ConnectionState::Preparing);
        QVERIFY(core->protectionOn());
        if (cancel)
            core->disconnectFromVpn();
        // Whether no port answers or the user cancels, the core ends Disconnected within 5 s.
        QTRY_COMPARE_WITH_TIMEOUT(core->state(), ConnectionState::Disconnected, 5000);
        QCOMPARE(core->protectionOn(), !cancel);
        // Only the failed search raises an event and keeps the block; the cancel lifts it with a
        // disable command.
        QCOMPARE(events.count(), cancel ? 0 : 1);
        if (cancel)
            QTRY_VERIFY(commands().contains(QStringLiteral("killswitch disable all")));
        settings->setNetworkProtocol(NetworkProtocol::OpenVpnUdp);
    }

    void killSwitchSettingAppliesWhileConnected()
    {
        GeneralSettings* settings = GeneralSettings::instance();
        QVERIFY(connectAndComeUp());
        forgetCommands();
        // Turning the kill switch off while up lifts the block at once and sends the disable.
        settings->setKillswitchEnabled(false);
        QVERIFY(!core->protectionOn());
        QTRY_COMPARE(commands(), QStringList{killSwitchDisable()});
        QTRY_VERIFY(!StatusSettings().killswitchActivated());

        settings->setKillswitchEnabled(true);
        // Turning it on again shows protection and records it at once, before the service has
        // answered.
        QVERIFY(core->protectionOn());
        QVERIFY(StatusSettings().killswitchActivated());
        settings->setAllowAccessToLocalDevices(false);
        // With local devices no longer allowed the block is made again, its command without
        // "local", and no disable goes before it.
        QTRY_COMPARE(commands(), QStringList({killSwitchDisable(), killSwitchEnable(),
                                              QStringLiteral("killswitch enable all %1").arg(serverAddress)}));
        settings->setAllowAccessToLocalDevices(true);
    }

    // A reconnection that cannot start (the password went meanwhile) ends with the headline too.
    void reconnectionThatCannotStart()
    {
        core->setAutoReconnectionOnError(true);
        QVERIFY(connectAndComeUp());
        clients.last()->crash();
        // During the reconnection the headline reads Reconnecting.
        QCOMPARE(core->ipInfoText(), connectionStateText(ConnectionState::Reconnecting));
        // Without a password the reconnection cannot start, so the headline goes to Disconnected
        // and no second client comes.
        GeneralSettings::instance()->setPassword(QString());
        QTRY_COMPARE(core->state(), ConnectionState::Disconnected);
        QCOMPARE(core->ipInfoText(), connectionStateText(ConnectionState::Disconnected));
        QCOMPARE(clients.count(), 1);
    }

    void connectWhileATunnelIsMadeOrUpIsIgnored()
    {
        core->setVpnServerIp(serverAddress, QStringLiteral("Test"));
        // A second connect while Preparing, another while Connecting and another once up are all
        // ignored: one client, connected once.
        core->connectToVpn();
        core->connectToVpn();
        QCOMPARE(clients.count(), 1);
        clients.last()->report(ConnectionState::Connecting);
        core->connectToVpn();
        clients.last()->report(ConnectionState::Connected);
        core->connectToVpn();
        QCOMPARE(clients.count(), 1);
        QCOMPARE(clients.last()->connectCalls, 1);
    }

    // What the user does in the wait before a reconnection: one tunnel at a time, and a
    // disconnect stays a disconnect.
    void duringTheWaitBeforeAReconnection_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("server");
        QTest::addColumn<int>("state");
        QTest::newRow("connect pressed") << "connect" << serverAddress << int(ConnectionState::Connected);
        QTest::newRow("new server chosen") << "server" << "203.0.113.9" << int(ConnectionState::Connected);
        QTest::newRow("disconnect pressed") << "disconnect" << "" << int(ConnectionState::Disconnected);
    }

    void duringTheWaitBeforeAReconnection()
    {
        QFETCH(QString, action);
        QFETCH(QString, server);
        QFETCH(int, state);
        const int delay = 300;
        // 300 ms between a crash and its reconnection, so the action falls inside the wait.
        core->setReconnectDelay(delay);
        core->setAutoReconnectionOnError(true);
        QVERIFY(connectAndComeUp());
        clients.last()->crash();
        QCOMPARE(core->state(), ConnectionState::Reconnecting);

        if (action == QLatin1String("connect"))
            core->connectToVpn();
        else if (action == QLatin1String("server"))
            core->setVpnServerIp(server, QStringLiteral("Other"));
        else
            core->disconnectFromVpn();
        // Connect and a new server each give one new client, at the server the row names;
        // disconnect gives none.
        if (!server.isEmpty()) {
            QTRY_COMPARE(clients.count(), 2);
            QCOMPARE(clients.last()->connectionSettings().serverAddress, server);
            clients.last()->report(ConnectionState::Connecting);
            clients.last()->report(ConnectionState::Connected);
        }
        // Three delays pass: the pending reconnection must not make a client of its own.
        QTest::qWait(3 * delay);
        QCOMPARE(clients.count(), server.isEmpty() ? 1 : 2);
        QCOMPARE(int(core->state()), state);
        if (state == int(ConnectionState::Disconnected)) {
            // A disconnect during the wait lifts the held block.
            QVERIFY(!core->protectionOn());
            QTRY_VERIFY(commands().contains(killSwitchDisable()));
        }

        // A later disconnect of the user's stays one.
        core->disconnectFromVpn();
        QTest::qWait(3 * delay);
        QCOMPARE(core->state(), ConnectionState::Disconnected);
        QCOMPARE(clients.count(), server.isEmpty() ? 1 : 2);
    }

    // The probes of a country's servers, in the order they ended.
    void nearestServerOfTheProbes_data()
    {
        QTest::addColumn<QStringList>("probes");
        QTest::addColumn<QString>("chosen");
        // Entries are "<address>:<time>" in the order the probes ended; the lowest time of a known
        // server wins, and a failed probe does not, even if it ended first.
        QTest::newRow("a failed probe ended first") << QStringList{QStringLiteral("203.0.113.1:100000"), QStringLiteral("203.0.113.2:35"),
                                                                   QStringLiteral("203.0.113.3:20")}
                                                    << "203.0.113.3";
        // When every probe failed, the first to end is chosen.
        QTest::newRow("all failed") << QStringList{QStringLiteral("203.0.113.2:100000"), QStringLiteral("203.0.113.1:100000")} << "203.0.113.2";
        // An address outside the server list and a time that is no number are both skipped, though
        // the first has the lowest time.
        QTest::newRow("unknown and garbled entries") << QStringList{QStringLiteral("192.0.2.1:5"), QStringLiteral("203.0.113.1:x"),
                                                                    QStringLiteral("203.0.113.2:40")}
                                                     << "203.0.113.2";
    }

    void nearestServerOfTheProbes()
    {
        QFETCH(QStringList, probes);
        QFETCH(QString, chosen);
        Servers servers;
        for (int i = 1; i <= 3; ++i) {
            Server server;
            server.ip = QStringLiteral("203.0.113.%1").arg(i);
            server.countryCode = QStringLiteral("NL");
            server.name = QStringLiteral("nl%1").arg(i);
            servers.append(server);
        }
        // The list of three NL servers is set before the probes end.
        core->onRequestServerListFinished(servers);
        core->onLastPingRequestFinished(probes);
        QCOMPARE(core->currentServer().ip, chosen);
    }

    // Probes of a country search end after the user chose a server: they choose nothing.
    void replacedCountrySearchChoosesNothing()
    {
        Servers servers;
        for (const QString& entry : {QStringLiteral("127.0.4.1 NL"), QStringLiteral("127.0.4.2 NL"), QStringLiteral("127.0.4.3 DE")}) {
            Server server;
            server.ip = entry.section(QLatin1Char(' '), 0, 0);
            server.countryCode = entry.section(QLatin1Char(' '), 1, 1);
            server.name = server.ip;
            servers.append(server);
        }
        core->onRequestServerListFinished(servers);
        // A country search makes a MultiPing child, whose end the test raises itself.
        core->setSearchModeForCountry(QStringLiteral("NL"));
        MultiPing* search = core->findChild<MultiPing*>();
        QVERIFY(search);
        // The user chooses a server in another country before the probes end.
        core->setVpnServerIp(QStringLiteral("127.0.4.3"), QStringLiteral("Chosen"), QStringLiteral("DE"));
        // The probes end for two NL servers; the user's choice must stand.
        emit search->lastRequestFinished({QStringLiteral("127.0.4.1:5"), QStringLiteral("127.0.4.2:9")});
        // Lets any queued reaction run before the check.
        QTest::qWait(200);
        QCOMPARE(core->currentServer().ip, QStringLiteral("127.0.4.3"));
    }

    void publicAddressFlow_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QString>("reportedIp");
        QTest::addColumn<QString>("reportedCountry");
        QTest::addColumn<QString>("shownCountry");
        QTest::addColumn<QString>("log");
        // Rows: whether a tunnel is up, the address and country the provider reports, the country
        // expected on show (empty when nothing is shown) and a line expected in the log.
        QTest::newRow("home") << false << "192.0.2.10" << "US" << "US" << "";
        QTest::newRow("tunnel exit") << true << serverAddress << "DE" << "DE" << "";
        // The known server's address with another country: the server list's DE is shown and the
        // correction logged.
        QTest::newRow("wrong country for a known server")
            << true << serverAddress << "NL" << "DE" << "VpnCore: Broken API, fixed countryCode 'NL' -> 'DE'";
        // An unknown address with no country is not shown, and the core asks again.
        QTest::newRow("no country") << true << "192.0.2.44" << "" << "" << "VpnCore: Requesting new ip address";
        QTest::newRow("country missing for a known server")
            << true << serverAddress << "" << "DE" << "VpnCore: Broken API, fixed countryCode '' -> 'DE'";
        // No address at all: the core asks again and shows nothing.
        QTest::newRow("no address") << false << "" << "US" << "" << "VpnCore: Requesting new ip address";
    }

    void publicAddressFlow()
    {
        QFETCH(bool, connected);
        QFETCH(QString, reportedIp);
        QFETCH(QString, reportedCountry);
        QFETCH(QString, shownCountry);
        QFETCH(QString, log);
        Server server;
        server.ip = serverAddress;
        server.countryCode = QStringLiteral("DE");
        server.name = QStringLiteral("de1");
        // One known server, in DE, at serverAddress.
        core->onRequestServerListFinished({server});
        if (connected)
            QVERIFY(connectAndComeUp());
        const QString textBefore = core->ipInfoText();
        MessageCapture capture;
        Location reported;
        reported.setAddress(reportedIp, reportedCountry);
        core->onRequestCurrentIpAddressFinished(reported);
        // The line may come as info or as a warning, so both are searched.
        if (!log.isEmpty())
            QVERIFY((capture.messages(QtInfoMsg) + capture.messages(QtWarningMsg)).contains(log));
        if (shownCountry.isEmpty()) {
            // Nothing shown: the headline and the location stay as they were.
            QCOMPARE(core->ipInfoText(), textBefore);
            QVERIFY(core->location()->ip().isEmpty());
            return;
        }
        QCOMPARE(core->location()->ip(), reportedIp);
        QCOMPARE(core->location()->countryCode(), shownCountry);
        QCOMPARE(core->ipInfoText(), QStringLiteral("Your current IP"));
        // A language change shows the last answer again, not the marker it travels with.
        core->retranslate();
        QCOMPARE(core->location()->ip(), reportedIp);
        QCOMPARE(core->location()->countryCode(), shownCountry);
    }

    void homeAddressComesBackAfterTheTunnel()
    {
        Location home;
        home.setAddress(QStringLiteral("192.0.2.10"), QStringLiteral("US"));
        // The home answer, before any tunnel.
        core->onRequestCurrentIpAddressFinished(home);
        QVERIFY(connectAndComeUp());
        // Connecting clears it, so the home address is never shown as the tunnel's.
        QVERIFY(core->location()->ip().isEmpty());
        Location exit;
        exit.setAddress(serverAddress, QStringLiteral("DE"));
        core->onRequestCurrentIpAddressFinished(exit);
        QCOMPARE(core->location()->ip(), serverAddress);
        core->disconnectFromVpn();
        // The end of the tunnel brings the home answer back, country included.
        QCOMPARE(core->location()->ip(), QStringLiteral("192.0.2.10"));
        QCOMPARE(core->location()->countryCode(), QStringLiteral("US"));
    }

    // The tunnel's reports count only while Connected, and reach the window with the tick of the
    // time online: one frame a second carries every figure.
    void byteCountsShowWithTheTick()
    {
        // A report with no tunnel up is not kept.
        core->onByteCountChanged(5000, 7000);
        QCOMPARE(core->downloadedInfo()->readableString(), SpeedInfo::format(0, true));
        FakeClient* client = connectAndComeUp();
        QVERIFY(client);
        QSignalSpy totals(core.get(), &VpnCore::downloadedChanged);
        QSignalSpy graph(core->rates(), &RateHistory::changed);
        // A report alone announces nothing; its totals go out with the next tick.
        emit client->byteCountChanged(5000, 7000);
        QCOMPARE(totals.count(), 0);
        core->onOnlineActivityTimerEvent();
        QCOMPARE(totals.count(), 1);
        QCOMPARE(core->downloadedInfo()->readableString(), SpeedInfo::format(5000, true));
        QCOMPARE(core->uploadedInfo()->readableString(), SpeedInfo::format(7000, true));
        // The first report sets the start; the graph gets rates from the second on.
        QVERIFY(core->rates()->download().isEmpty());
        QCOMPARE(graph.count(), 0);
        // Time passes between the two reports, so the rate from them is above zero.
        QTest::qWait(20);
        emit client->byteCountChanged(9000, 7000);
        QCOMPARE(core->rates()->download().size(), 1);
        QCOMPARE(graph.count(), 0);
        core->onOnlineActivityTimerEvent();
        QCOMPARE(graph.count(), 1);
        QVERIFY(core->rates()->download().first().toDouble() > 0);
        // Upload did not grow, so its rate is zero.
        QCOMPARE(core->rates()->upload().first().toDouble(), 0.0);
        QVERIFY(core->downloadRateInfo()->byteCount() > 0);
        // Neither a tick without a new report nor the same totals again announce anything.
        core->onOnlineActivityTimerEvent();
        QTest::qWait(20);
        emit client->byteCountChanged(9000, 7000);
        // Made after the third report, so it counts only what the next tick announces.
        QSignalSpy rate(core->downloadRateInfo(), &SpeedInfo::valueChanged);
        core->onOnlineActivityTimerEvent();
        QCOMPARE(totals.count(), 2);
        QCOMPARE(graph.count(), 2);
        // The same totals again are not announced, but the download rate falls to zero: the graph
        // takes that point and the rate announces it once.
        QCOMPARE(rate.count(), 1);
        QCOMPARE(core->downloadRateInfo()->byteCount(), quint64(0));
        core->disconnectFromVpn();
        // Disconnecting zeroes the totals and empties the graph.
        QCOMPARE(core->downloadedInfo()->readableString(), SpeedInfo::format(0, true));
        QVERIFY(core->rates()->download().isEmpty());
    }

    // With the window hidden nothing ticks and nothing is announced, but the reports are kept:
    // showing it again brings every figure up to date at once, the end of a tunnel included.
    // How the tunnel ends while hidden: "" not at all, "stop" by the user, "crash" of the tunnel
    // program (also what the loss of the service brings: the program goes with it).
    void figuresRestWhileHidden_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::newRow("still connected") << QString();
        QTest::newRow("stopped while hidden") << QStringLiteral("stop");
        QTest::newRow("crashed while hidden") << QStringLiteral("crash");
    }

    void figuresRestWhileHidden()
    {
        QFETCH(QString, ending);
        const bool endsWhileHidden = !ending.isEmpty();
        // Outlives the test: the core still reads its clock when it goes.
        auto now = std::make_shared<QDateTime>(QDate(2026, 3, 10), QTime(22, 30, 0));
        core->setClock([now] { return *now; });
        FakeClient* client = connectAndComeUp();
        QVERIFY(client);
        emit client->byteCountChanged(1000, 1000);
        // Hidden after one report, so that report is the start the hidden ones are measured from.
        core->setFiguresShown(false);
        QSignalSpy time(core.get(), &VpnCore::vpnOnlineTimeChanged);
        QSignalSpy totals(core.get(), &VpnCore::downloadedChanged);
        QSignalSpy graph(core->rates(), &RateHistory::changed);
        for (int report = 1; report <= 3; ++report) {
            QTest::qWait(15);
            // Totals of 5096, 9192 and 13288 down with upload unchanged; each report adds a rate
            // point, though nothing is announced.
            emit client->byteCountChanged(1000 + quint64(report) * 4096, 1000);
        }
        *now = now->addSecs(75);
        // The clock has moved 75 s and more than a real second passes, with nothing announced.
        QTest::qWait(1100);
        QCOMPARE(time.count(), 0);
        QCOMPARE(totals.count(), 0);
        QCOMPARE(graph.count(), 0);
        QCOMPARE(core->rates()->download().size(), 3);
        if (ending == QLatin1String("stop")) {
            core->disconnectFromVpn();
            QCOMPARE(core->state(), ConnectionState::Disconnected);
        } else if (ending == QLatin1String("crash")) {
            client->crash();
            // After the crash the core is no longer Connected.
            QVERIFY(core->state() != ConnectionState::Connected);
        }
        if (endsWhileHidden) {
            // Ending while hidden resets the online time at once.
            QCOMPARE(core->onlineTime(), QStringLiteral("00:00:00"));
            // A report of the ended tunnel that comes late is not recorded.
            emit client->byteCountChanged(90000, 90000);
            QVERIFY(core->rates()->download().isEmpty());
        }

        // Shown again: after an end every figure is at zero; otherwise each figure is announced
        // once, brought up to date.
        core->setFiguresShown(true);
        if (endsWhileHidden) {
            QCOMPARE(core->onlineTime(), QStringLiteral("00:00:00"));
            QVERIFY(core->rates()->download().isEmpty());
            QCOMPARE(core->downloadedInfo()->byteCount(), quint64(0));
            return;
        }
        QCOMPARE(time.count(), 1);
        QCOMPARE(core->onlineTime(), QStringLiteral("00:01:15"));
        QCOMPARE(totals.count(), 1);
        // 1000 + 3 × 4096 = 13288 bytes, the last report.
        QCOMPARE(core->downloadedInfo()->byteCount(), quint64(1000 + 3 * 4096));
        QCOMPARE(graph.count(), 1);
        // Ticking again.
        *now = now->addSecs(1);
        // The clock moves a second and the tick, running again, shows it within 2.5 s.
        QTRY_COMPARE_WITH_TIMEOUT(core->onlineTime(), QStringLiteral("00:01:16"), 2500);
    }

    void repairProtectionState_data()
    {
        QTest::addColumn<bool>("dns");
        QTest::addColumn<bool>("killswitch");
        QTest::addColumn<QStringList>("expected");
        // What each record leads to: DNS a reset, the kill switch a disable; with both, the reset
        // goes first.
        QTest::newRow("dns") << true << false << QStringList{QStringLiteral("dns reset")};
        QTest::newRow("killswitch") << false << true << QStringList{killSwitchDisable()};
        QTest::newRow("both") << true << true << QStringList{QStringLiteral("dns reset"), killSwitchDisable()};
    }

    void repairProtectionState()
    {
        QFETCH(bool, dns);
        QFETCH(bool, killswitch);
        QFETCH(QStringList, expected);
        // The core goes before the records are written, so only the new core meets them.
        core.reset();
        {
            // In its own block, so this StatusSettings is gone before the new core reads the
            // store.
            StatusSettings stored;
            stored.setDnsActivated(dns);
            stored.setKillswitchActivated(killswitch);
        }
        makeCore();
        MessageCapture capture;
        core->repairProtectionState();
        QTRY_COMPARE(commands(), expected);
        // A DNS record marks wrong DNS as detected; a kill-switch record is logged as a warning.
        QCOMPARE(core->wrongDnsDetected(), dns);
        QCOMPARE(capture.messages(QtWarningMsg).contains(QStringLiteral("VpnCore: Detected wrong killswitch status")), killswitch);
        // Both records go once their repair has run.
        QTRY_VERIFY(statusStore().allKeys().isEmpty());
    }

    // The records of a crashed session stay until the service has carried out their repair: a
    // service that is missing, or slow, at the start must not make the next start forget them.
    void repairIsForgottenOnlyWhenDone()
    {
        core.reset();
        {
            StatusSettings stored;
            stored.setDnsActivated(true);
            stored.setKillswitchActivated(true);
        }
        // No run ends on its own now, so the repair's commands go out and stay open.
        service.endAtOnce.clear();
        makeCore();
        core->repairProtectionState();
        QTRY_COMPARE(commands(), QStringList({QStringLiteral("dns reset"), killSwitchDisable()}));
        QTest::qWait(100);
        // Both records stay while their runs are open.
        QVERIFY(StatusSettings().dnsActivated());
        QVERIFY(StatusSettings().killswitchActivated());
        // A process quitting now leaves the records for the next start.
        core.reset();
        QVERIFY(StatusSettings().killswitchActivated());

        makeCore();
        // The new core finds the records and sends the same two commands again.
        core->repairProtectionState();
        service.send(QStringLiteral("started:501,0,dns\n"));
        service.send(QStringLiteral("finished:501,0,dns\n"));
        // The end of the dns run clears only the DNS record.
        QTRY_VERIFY(!StatusSettings().dnsActivated());
        QVERIFY(StatusSettings().killswitchActivated());
        service.send(QStringLiteral("started:502,0,killswitch\n"));
        service.send(QStringLiteral("finished:502,0,killswitch\n"));
        // The end of the killswitch run clears the rest.
        QTRY_VERIFY(statusStore().allKeys().isEmpty());
    }

    // A kill-switch program that fails leaves no protection claimed, and the user is told.
    void failedKillSwitchIsNotShownAsProtection()
    {
        // The service reports the killswitch program as failed.
        service.failing = QStringList{QStringLiteral("killswitch")};
        QVERIFY(connectAndComeUp());
        QTRY_VERIFY(!core->protectionOn());
        QTRY_VERIFY(!StatusSettings().killswitchActivated());
        // The DNS switch succeeded and stays recorded.
        QVERIFY(StatusSettings().dnsActivated());
        QVERIFY(core->errorText().contains(QLatin1String("kill switch could not be turned on")));
        // The tunnel stays up; the error text tells the user.
        QCOMPARE(core->state(), ConnectionState::Connected);
    }

    // Quitting with the block held after a failed tunnel: the block is lifted, and quitting waits
    // until the service has reported it (and the dns run queued behind none) back.
    void quitLiftsAHeldBlockAndWaitsForTheService()
    {
        core->setAutoReconnectionOnError(false);
        FakeClient* client = connectAndComeUp();
        QVERIFY(client);
        // With reconnection off the crash ends the tunnel, with the block held.
        client->crash();
        QVERIFY(core->protectionOn());
        settle();
        // From here runs end only when the test's timer reports them.
        service.endAtOnce.clear();
        // The service answers a while after the command came.
        QTimer::singleShot(300, this, [this] {
            service.send(QStringLiteral("started:601,0,killswitch\n"));
            service.send(QStringLiteral("finished:601,0,killswitch\n"));
        });
        // shutDown waits up to 5000 for the service, and the timer reports the disable's end
        // within that wait.
        core->shutDown(5000);
        // Only an answer that came during the wait empties the store.
        QVERIFY(commands().contains(killSwitchDisable()));
        QVERIFY(statusStore().allKeys().isEmpty());
        QVERIFY(!core->protectionOn());
    }

    void repairFindsLeftoverTunnelDns()
    {
        // No records, but the Wi-Fi adapter holds the tunnel's IPv4 default.
        Registry(QString::fromLatin1(RegistryFixture::ipv4InterfacesKey) + QLatin1Char('\\') + DnsFixture::wifi)
            .setValue(QStringLiteral("NameServer"), QStringLiteral("172.16.0.1"));
        core->repairProtectionState();
        // That alone leads to a reset, with wrong DNS detected.
        QTRY_COMPARE(commands(), QStringList{QStringLiteral("dns reset")});
        QVERIFY(core->wrongDnsDetected());
    }

    void nothingToRepair()
    {
        core->repairProtectionState();
        // Settled first, so nothing still on its way can arrive after the empty list is checked.
        settle();
        QVERIFY(commands().isEmpty());
        QVERIFY(!core->wrongDnsDetected());
    }
};

QTEST_MAIN(TestVpnCore)
#include "tst_vpn_core.moc"
