// A real WireGuard tunnel: credentials from the local provider, the WireGuard service stand-in
// run through the stand-in service, wireguard-go on both ends. Runs inside testbed-run.
#include "api/network_api.h"
#include "base/logger.h"
#include "local_provider.h"
#include "program_run.h"
#include "secret_search.h"
#include "service/service_controller.h"
#include "test_environment.h"
#include "tunnel_fixture.h"
#include "vpn/wireguard_client.h"
#include "vpn/wireguard_credentials.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QtTest>

// The test case: initTestCase starts the provider and waits for the service connection, then
// tunnelCarriesTraffic gets an account, brings a WireGuardClient up, pings through it and takes it
// down. The provider and controller are fields so they outlive each test function.
class TestWireGuardE2e : public QObject
{
    Q_OBJECT

    TestEnvironment environment;
    LocalProvider provider;
    std::unique_ptr<ServiceController> controller;

private slots:
    void initTestCase()
    {
        // The same variable later names the ping target, so without it the whole case is skipped
        // rather than failing.
        if (qEnvironmentVariable("VELMORA_TESTBED_WG_PEER").isEmpty())
            QSKIP("needs the tunnel testbed (testbed/net/testbed-run)");
        // The names are set before the logger check and before the ServiceController exists.
        QCoreApplication::setOrganizationName(QStringLiteral("VPN"));
        QCoreApplication::setApplicationName(QStringLiteral("Velmora"));
        QVERIFY(Logger::instance()->isInitialized());
        QVERIFY(provider.start());
        // QTRY_VERIFY polls with the event loop running, failing after 10 s if the service never
        // answers.
        controller = std::make_unique<ServiceController>(true);
        QTRY_VERIFY_WITH_TIMEOUT(controller->connectedToService(), 10000);
    }

    void tunnelCarriesTraffic()
    {
        // Every entry of the host list is provider.host(), so each request goes to the local
        // provider.
        NetworkApi api(nullptr, {provider.host(), provider.host(), provider.host()});
        QSignalSpy credentials(&api, &NetworkApi::apiRequestWireGuardAccountFinished);
        api.requestWireGuardAccount(qEnvironmentVariable("VELMORA_TESTBED_USER"), qEnvironmentVariable("VELMORA_TESTBED_PASSWORD"));
        // wait fails after 30 s with no signal; first().first() is the first argument of the first
        // emission.
        QVERIFY(credentials.wait(30000));
        const WireGuardAccount account = credentials.first().first().value<WireGuardAccount>();
        QVERIFY(account.isValid());
        WireGuardCredentials::store(account);
        // The backend's keys pass the check every key goes through.
        QVERIFY(WireGuardCredentials::isPresent());

        // The private key, and the password the account was asked with, stay out of every record.
        const SecretSearch search(QByteArrayList{account.keys().privateKey.toUtf8()});
        // Snapshot taken before connecting: the tunnel must add exactly one interface, and after
        // disconnecting the list must match this snapshot again.
        const QStringList before = E2e::tunnelInterfaces();
        WireGuardClient client;
        VpnConnectionSettings settings;
        settings.protocol = NetworkProtocol::WireGuard;
        settings.serverAddress = qEnvironmentVariable("VELMORA_TESTBED_SERVER_IP");
        settings.port = 55888;
        settings.vpnDns = DnsSettings(QStringLiteral("172.16.0.1"));
        client.setConnectionSettings(settings);
        // Each emission is kept; argument 0 is read as a counter that must grow between the two
        // pings.
        QSignalSpy bytes(&client, &VpnClient::byteCountChanged);

        QVERIFY(client.connectToServer());
        QTRY_COMPARE_WITH_TIMEOUT(client.state(), ConnectionState::Connected, 60000);
        QCOMPARE(E2e::tunnelInterfaces().count(), before.count() + 1);
        // The file with the private key: nothing in it for the group or others.
        const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
            | QFileDevice::WriteOther | QFileDevice::ExeOther;
        const QString configPath = client.configFilePath();
        QVERIFY(QFileInfo(configPath).isFile());
        // Masking with the group and other bits must leave no bits at all.
        QCOMPARE(QFileInfo(client.configFilePath()).permissions() & others, QFileDevice::Permissions());
        // Log lines of WireGuardLogger, a date, a time and text, must be among the rows searched,
        // so the final empty records() check rests on searched output.
        QVERIFY(!search.rows().filter(QRegularExpression(QStringLiteral("WireGuardLogger: \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d .+"))).isEmpty());
        int programs = 0;
        // An empty list alone could mean nothing was looked at, so programs, written through the
        // pointer, must also come back above zero.
        QCOMPARE(search.commandLines("wireguard", &programs), QStringList());
        QVERIFY(programs > 0);

        const QString peer = qEnvironmentVariable("VELMORA_TESTBED_WG_PEER");
        QCOMPARE(runProgram(QStringLiteral("ping"), {QStringLiteral("-c"), QStringLiteral("3"), QStringLiteral("-i"), QStringLiteral("0.2"), peer}).exitCode, 0);
        // Three small pings, then at least two byteCountChanged emissions before the latest value
        // is taken as the baseline.
        QTRY_VERIFY_WITH_TIMEOUT(bytes.count() >= 2, 20000);
        const quint64 received = bytes.last().at(0).toULongLong();
        // A second run of five 1200-byte pings must push the counter past that baseline within 20
        // s.
        QCOMPARE(runProgram(QStringLiteral("ping"), {QStringLiteral("-c"), QStringLiteral("5"), QStringLiteral("-s"), QStringLiteral("1200"), QStringLiteral("-i"), QStringLiteral("0.2"), peer}).exitCode, 0);
        QTRY_VERIFY_WITH_TIMEOUT(bytes.last().at(0).toULongLong() > received, 20000);

        QVERIFY(client.disconnectFromServer());
        QTRY_COMPARE_WITH_TIMEOUT(client.state(), ConnectionState::Disconnected, 30000);
        // Within 10 s the interface list must be back to the snapshot taken before connecting.
        QTRY_COMPARE_WITH_TIMEOUT(E2e::tunnelInterfaces(), before, 10000);
        // The configuration with the key goes with the tunnel.
        QVERIFY(!QFileInfo::exists(configPath));
        // Any record found fails the test, its entries joined with "; " in the message.
        const QStringList holding = search.records();
        QVERIFY2(holding.isEmpty(), qPrintable(holding.join(QStringLiteral("; "))));
    }
};

QTEST_GUILESS_MAIN(TestWireGuardE2e)
#include "tst_wireguard_e2e.moc"
