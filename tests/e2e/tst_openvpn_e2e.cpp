// Real tunnels: the OpenVPN client through the stand-in service against the testbed's servers.
// Runs inside the client namespace of testbed/net/testbed-run.
#include "base/application_paths.h"
#include "base/deployment.h"
#include "base/logger.h"
#include "diagnostics/log_collector.h"
#include "diagnostics/log_list_model.h"
#include "program_run.h"
#include "secret_search.h"
#include "service/service_controller.h"
#include "test_environment.h"
#include "test_files.h"
#include "tunnel_fixture.h"
#include "vpn/openvpn_client.h"
#include "vpn/stunnel.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Reads a variable set by the testbed runner; an unset variable gives an empty string, which
// initTestCase takes as the sign to skip.
QString testbed(const char* name)
{
    return qEnvironmentVariable(name);
}

// Three parallel lists that record fills together, one entry per state change, so index i of each
// refers to the same signal; the tests find an index in states and read the text and the critical
// flag at that same index.
struct StateLog
{
    QList<ConnectionState::Id> states;
    QStringList texts;
    QList<bool> critical;
};

} // namespace

class TestOpenVpnE2e : public QObject
{
    Q_OBJECT

    TestEnvironment environment;
    // Created once in initTestCase and held for the whole run; initTestCase waits until it reports
    // a connection to the service before any tunnel test runs.
    std::unique_ptr<ServiceController> controller;

    // Credentials and server come from the testbed's variables. reconnectOnError is on, so the
    // error tests below show that no reconnection follows even with it enabled. The DNS address
    // set here is the one connectAndDisconnect expects back as the pushed VPN DNS.
    VpnConnectionSettings settingsFor(NetworkProtocol::Value protocol, quint16 port) const
    {
        VpnConnectionSettings settings;
        settings.protocol = protocol;
        settings.serverAddress = testbed("VELMORA_TESTBED_SERVER_IP");
        settings.userName = testbed("VELMORA_TESTBED_USER");
        settings.password = testbed("VELMORA_TESTBED_PASSWORD");
        settings.port = port;
        settings.reconnectOnError = true;
        settings.vpnDns = DnsSettings(QStringLiteral("172.16.0.1"));
        return settings;
    }

    // The lambda holds the log by reference and uses the client as its context object, so the
    // connection goes away together with the client; the log must stay alive as long as the client
    // can still emit.
    static void record(OpenVpnClient& client, StateLog& log)
    {
        QObject::connect(&client, &VpnClient::connectionStateChanged, &client,
                         [&log](ConnectionState::Id id, const QString& text, bool critical, const QString&) {
                             log.states.append(id);
                             log.texts.append(text);
                             log.critical.append(critical);
                         });
    }

    // Three echo requests 0.2 s apart, each waiting up to 2 s for a reply; the result counts as
    // success only when ping exits with code 0.
    static bool ping(const QString& address)
    {
        return runProgram(QStringLiteral("ping"), {QStringLiteral("-c"), QStringLiteral("3"), QStringLiteral("-i"), QStringLiteral("0.2"),
                                                   QStringLiteral("-W"), QStringLiteral("2"), address}).exitCode == 0;
    }

    // One full cycle over a real tunnel. peer is the tunnel's far end, and its address also fixes
    // the prefix the assigned address must have. waitForBytes is set only for UDP, where the byte
    // counters are checked as well.
    void connectAndDisconnect(NetworkProtocol::Value protocol, quint16 port, const QString& peer, bool waitForBytes)
    {
        OpenVpnClient client;
        StateLog log;
        record(client, log);
        QSignalSpy address(&client, &VpnClient::assignedInternalIp);
        QSignalSpy dns(&client, &VpnClient::dnsServerAddressesPushed);
        QSignalSpy bytes(&client, &VpnClient::byteCountChanged);
        client.setConnectionSettings(settingsFor(protocol, port));

        QVERIFY(client.connectToServer());
        // Up to 60 s for the handshake; the Connecting check after it shows the client went
        // through that state on the way.
        QTRY_COMPARE_WITH_TIMEOUT(client.state(), ConnectionState::Connected, 60000);
        QVERIFY(log.states.contains(ConnectionState::Connecting));
        QCOMPARE(address.count(), 1);
        QVERIFY(address.first().first().toString().startsWith(peer.left(peer.lastIndexOf(QLatin1Char('.')))));
        QCOMPARE(dns.count(), 1);
        // The first argument holds the VPN DNS, which must be exactly the address settingsFor
        // configured; the second must be empty.
        QCOMPARE(dns.first().at(0).value<DnsSettings>().addresses(), QStringList{QStringLiteral("172.16.0.1")});
        QCOMPARE(dns.first().at(1).value<DnsSettings>().addresses(), QStringList());
        // Taken while connected, because after the disconnect the test checks that this same file
        // has been removed.
        const QString config = client.configFilePath();
        QVERIFY(QFile::exists(config));
        // stunnel read its configuration before OpenVPN could connect through it; the server's
        // name is not left on disk.
        if (protocol == NetworkProtocol::Stealth)
            QVERIFY(!QFile::exists(Stunnel::configFilePath()));

        // Exactly one tunnel interface, so a leftover from an earlier test would make this fail.
        QCOMPARE(E2e::tunnelInterfaces().count(), 1);
        QVERIFY(ping(peer));
        if (waitForBytes) {
            // At least two counter updates first, so last() holds a real figure. The ping then
            // sends traffic, and the poll reads last() again on each try until the first argument
            // grows past the value taken before the ping.
            QTRY_VERIFY_WITH_TIMEOUT(bytes.count() >= 2, 30000);
            QVERIFY(ping(peer));
            const quint64 before = bytes.last().at(0).toULongLong();
            QTRY_VERIFY_WITH_TIMEOUT(bytes.last().at(0).toULongLong() > before, 10000);
        }

        QVERIFY(client.disconnectFromServer());
        QTRY_COMPARE_WITH_TIMEOUT(client.state(), ConnectionState::Disconnected, 30000);
        // Taken from the first Connected on, the log must end in exactly these three states, so a
        // reconnection or an extra state after connecting fails the comparison.
        QCOMPARE(log.states.mid(log.states.indexOf(ConnectionState::Connected)),
                 (QList<ConnectionState::Id>{ConnectionState::Connected, ConnectionState::Disconnecting, ConnectionState::Disconnected}));
        QVERIFY(!QFile::exists(config));
        // Polled with the default QTRY timeout, because the interface may go away some time after
        // the state already reads Disconnected.
        QTRY_COMPARE(E2e::tunnelInterfaces(), QStringList());
    }

private slots:
    // Without the testbed the whole class is skipped. Organisation and application names are set
    // before anything reads settings or paths that depend on them. The controller then has 10 s to
    // reach the service.
    void initTestCase()
    {
        if (testbed("VELMORA_TESTBED_SERVER_IP").isEmpty())
            QSKIP("needs the tunnel testbed (testbed/net/testbed-run)");
        QCoreApplication::setOrganizationName(QStringLiteral("VPN"));
        QCoreApplication::setApplicationName(QStringLiteral("Velmora"));
        QVERIFY(Logger::instance()->isInitialized());
        controller = std::make_unique<ServiceController>(true);
        QTRY_VERIFY_WITH_TIMEOUT(controller->connectedToService(), 10000);
    }

    // UDP uses its own tunnel peer; the TCP and stealth cases share the TCP server's peer. Stealth
    // goes over port 443 through stunnel.
    void udp() { connectAndDisconnect(NetworkProtocol::OpenVpnUdp, 1194, testbed("VELMORA_TESTBED_TUNNEL_PEER"), true); }
    void tcp() { connectAndDisconnect(NetworkProtocol::OpenVpnTcp, 1194, testbed("VELMORA_TESTBED_TCP_TUNNEL_PEER"), false); }
    void stealth() { connectAndDisconnect(NetworkProtocol::Stealth, 443, testbed("VELMORA_TESTBED_TCP_TUNNEL_PEER"), false); }

    // Two ways an attempt fails: a refused password, which must give a critical error, and a
    // server that never answers, which must end in a non-critical error with its own text.
    void attemptEndsInError_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("error");
        QTest::addColumn<bool>("critical");
        QTest::newRow("wrong password") << testbed("VELMORA_TESTBED_SERVER_IP") << "wrong" << "Error: Wrong Username/Password" << true;
        QTest::newRow("silent server") << testbed("VELMORA_TESTBED_SILENT_IP") << testbed("VELMORA_TESTBED_PASSWORD")
                                       << "Unable to connect to the selected VPN server" << false;
    }

    // Neither a rejected password nor the watchdog leads to a reconnection.
    void attemptEndsInError()
    {
        QFETCH(QString, server);
        QFETCH(QString, password);
        QFETCH(QString, error);
        QFETCH(bool, critical);
        OpenVpnClient client;
        StateLog log;
        record(client, log);
        VpnConnectionSettings settings = settingsFor(NetworkProtocol::OpenVpnUdp, 1194);
        settings.serverAddress = server;
        settings.password = password;
        client.setConnectionSettings(settings);
        QVERIFY(client.connectToServer());
        QTRY_VERIFY_WITH_TIMEOUT(log.states.contains(ConnectionState::Error), 60000);
        // The first Error entry; thanks to the parallel lists, its text and critical flag sit at
        // the same index.
        const int at = log.states.indexOf(ConnectionState::Error);
        QCOMPARE(log.texts.at(at), error);
        QCOMPARE(log.critical.at(at), critical);
        QTRY_COMPARE_WITH_TIMEOUT(client.state(), ConnectionState::Disconnected, 30000);
        // Two more seconds after reaching Disconnected give any reconnection time to show up
        // before the log is checked for Reconnecting.
        QTest::qWait(2000);
        QVERIFY(!log.states.contains(ConnectionState::Reconnecting));
    }

    // The password goes to OpenVPN over the management connection only, the tunnel's key stays in
    // its configuration, the backend's tokens in its request headers: no log line, log view row,
    // command line or collected log carries any of them.
    void passwordStaysOutOfRecords()
    {
        OpenVpnClient client;
        QFile configuration(client.configTemplatePath());
        QVERIFY(configuration.open(QIODevice::ReadOnly));
        const QByteArray templateText = configuration.readAll();
        // The text from the opening tls-crypt tag up to the closing one. Only lines exactly 32
        // characters long after trimming are kept as key lines, so the tag line and any lines of
        // other lengths are left out.
        const QByteArray tlsKey = templateText.mid(templateText.indexOf("<tls-crypt>"), templateText.indexOf("</tls-crypt>") - templateText.indexOf("<tls-crypt>"));
        QByteArrayList keyLines;
        for (const QByteArray& line : tlsKey.split('\n')) {
            if (line.trimmed().size() == 32)
                keyLines.append(line.trimmed());
        }
        const SecretSearch search(keyLines);
        // Requiring more than ten secrets makes sure the key was really found, so the search
        // cannot pass with next to nothing to look for.
        QVERIFY(search.secretCount() > 10);

        client.setConnectionSettings(settingsFor(NetworkProtocol::OpenVpnUdp, 1194));
        QVERIFY(client.connectToServer());
        QTRY_COMPARE_WITH_TIMEOUT(client.state(), ConnectionState::Connected, 60000);
        // Every command line on the machine while the tunnel is up.
        int programs = 0;
        // No openvpn command line may hold a secret. programs must come back positive, so an empty
        // result cannot come from finding no such program at all.
        QCOMPARE(search.commandLines("openvpn", &programs), QStringList());
        QVERIFY(programs > 0);
        QVERIFY(client.disconnectFromServer());
        QTRY_COMPARE_WITH_TIMEOUT(client.state(), ConnectionState::Disconnected, 30000);

        // The service journal must show OpenVPN started with the management password option, so
        // the password took the management path.
        QVERIFY(fileContents(testbed("VELMORA_SERVICE_JOURNAL")).contains("--management-query-passwords"));
        const QStringList holding = search.records();
        // On failure, the message lists every place the search found still holding a secret.
        QVERIFY2(holding.isEmpty(), qPrintable(holding.join(QStringLiteral("; "))));
    }

    void killedProgramIsACrash()
    {
        OpenVpnClient client;
        StateLog log;
        record(client, log);
        client.setConnectionSettings(settingsFor(NetworkProtocol::OpenVpnUdp, 1194));
        QVERIFY(client.connectToServer());
        QTRY_COMPARE_WITH_TIMEOUT(client.state(), ConnectionState::Connected, 60000);
        // With reconnectOnError on, killing the process must lead to Reconnecting rather than
        // ending the session.
        client.killProcess();
        QTRY_COMPARE_WITH_TIMEOUT(client.state(), ConnectionState::Reconnecting, 30000);
        // The last Disconnected before the reconnection. It cannot be at index 0, since Connecting
        // and Connected come before it, and it must carry the text "CrashExit".
        const int disconnected = log.states.lastIndexOf(ConnectionState::Disconnected);
        QVERIFY(disconnected > 0);
        QCOMPARE(log.texts.at(disconnected), QStringLiteral("CrashExit"));
        // The most recent state change must be flagged critical.
        QVERIFY(log.critical.last());
    }
};

QTEST_GUILESS_MAIN(TestOpenVpnE2e)
#include "tst_openvpn_e2e.moc"
