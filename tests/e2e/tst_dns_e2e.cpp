// Where names are asked while the tunnels come and go: the testbed's client namespace asks what its
// adapters in the registry stand-in carry, the user's own resolver and every server's tunnel
// resolver log each query. Runs inside testbed/net/testbed-run.
#include "dns_probe.h"
#include "tunnel_fixture.h"

#include "api/network_api.h"
#include "base/network_protocol.h"
#include "core/vpn_core.h"
#include "resolver_config.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QtTest>

using namespace E2e;

namespace {

const int logWait = 5000;

QString homeResolver()
{
    return testbed("VELMORA_TESTBED_HOME_DNS");
}

// Asks for a fresh name and expects the answer of the user's test zone.
QString resolvedFreshName()
{
    const QString name = freshName();
    const QStringList addresses = lookUp(name);
    if (addresses != QStringList{testbed("VELMORA_TESTBED_TEST_ZONE_IP")})
        qWarning().noquote() << "lookup of" << name << "gave" << addresses << "; asked:" << describe(dnsQueries(name));
    return addresses.isEmpty() ? QString() : name;
}

// The client asked the connected server's tunnel resolver alone, which passed the name on to the
// user's resolver.
bool askedThroughTheTunnelOnly(const QString& name)
{
    bool atTunnel = false;
    bool forwarded = false;
    for (const DnsQuery& query : dnsQueries(name)) {
        if (query.forwarded)
            forwarded = true;
        else if (query.resolver == serverAddress())
            atTunnel = true;
        else
            return false;
    }
    return atTunnel && forwarded;
}

} // namespace

class TestDnsE2e : public QObject
{
    Q_OBJECT

    TunnelFixture fixture;
    // The provider of the testbed, by the profile's host names.
    std::unique_ptr<NetworkApi> api;

    int dnsRuns() const
    {
        return int(fixture.events.sequence.count(QStringLiteral("finished dns")));
    }

    // Connected, and the dns program's switch of the adapters to the tunnel's servers (or what
    // stands for it) over; without one the tunnel's own adapter carries them.
    bool connectAndSwitchDns(bool dnsProgram = true)
    {
        const int runs = dnsRuns();
        if (!fixture.connectTo(serverAddress()))
            return false;
        QElapsedTimer waited;
        waited.start();
        while (dnsProgram && dnsRuns() == runs && waited.elapsed() < dnsSwitchTimeout)
            QTest::qWait(20);
        return !dnsProgram || dnsRuns() > runs;
    }

    const QString ipv6Address = QStringLiteral("2001:db8:64::10/64");
    const QString ipv6Gateway = QStringLiteral("2001:db8:64::1");
    bool ipv6Added = false;

    static bool runIp(const QStringList& arguments)
    {
        QProcess ip;
        ip.start(QStringLiteral("ip"), arguments);
        const bool ok = ip.waitForFinished(10000) && ip.exitStatus() == QProcess::NormalExit && ip.exitCode() == 0;
        if (!ok)
            qWarning().noquote() << "ip" << arguments.join(QLatin1Char(' ')) << ip.readAllStandardError();
        return ok;
    }

        void skipDnsSwitch(bool skip)
    {
        QFile file(testbed("VELMORA_SERVICE_SKIP"));
        if (!skip) {
            file.remove();
            return;
        }
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("dns vpn\n");
    }

private slots:
    void initTestCase()
    {
        if (serverAddress().isEmpty() || homeResolver().isEmpty())
            QSKIP("needs the tunnel testbed (testbed/net/testbed-run)");
        QVERIFY(fixture.start());
        api = std::make_unique<NetworkApi>();
    }

    void init()
    {
        fixture.reset();
        declareHomeResolver();
    }

    void cleanup()
    {
        if (ipv6Added) {
            // The address goes with its routes.
            runIp({"-6", "addr", "del", ipv6Address, "dev", testbed("VELMORA_TESTBED_CLIENT_UPLINK")});
            ipv6Added = false;
        }
        skipDnsSwitch(false);
        fixture.tearDown();
        fixture.environment.clearRegistry();
        ResolverConfig::follow();
    }

    void namesFollowTheTunnel_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<int>("port");
        // OpenVPN's servers go on every adapter through the dns program; the WireGuard service
        // puts them on its own adapter.
        QTest::addColumn<bool>("dnsProgram");
        QTest::newRow("udp") << int(NetworkProtocol::OpenVpnUdp) << 1194 << true;
        QTest::newRow("tcp") << int(NetworkProtocol::OpenVpnTcp) << 1194 << true;
        QTest::newRow("stealth") << int(NetworkProtocol::Stealth) << 443 << true;
        QTest::newRow("wireguard") << int(NetworkProtocol::WireGuard) << 55888 << false;
    }

    void namesFollowTheTunnel()
    {
        QFETCH(int, protocol);
        QFETCH(int, port);
        QFETCH(bool, dnsProgram);
        configure(NetworkProtocol::Value(protocol), quint16(port));
        const QStringList user = userDnsEntries();
        const QList<DnsQuery> atHome{DnsQuery{QStringLiteral("home"), testbed("VELMORA_TESTBED_CLIENT_IP"), false}};

        const QString before = resolvedFreshName();
        QVERIFY(!before.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(clientQueries(before), atHome, logWait);

        QVERIFY(connectAndSwitchDns(dnsProgram));
        QCOMPARE(ethernetServers().contains(tunnelDns), dnsProgram);
        QTRY_COMPARE_WITH_TIMEOUT(ResolverConfig::servers().value(0), tunnelDns, 5000);
        const QString connected = resolvedFreshName();
        QVERIFY(!connected.isEmpty());
        QTRY_VERIFY2_WITH_TIMEOUT(askedThroughTheTunnelOnly(connected), qPrintable(describe(dnsQueries(connected))), logWait);
        QVERIFY(!leaked(connected));

        fixture.core->disconnectFromVpn();
        QVERIFY(fixture.waitForState(ConnectionState::Disconnected));
        // Until the block is lifted, the user's resolver is out of reach.
        QTRY_VERIFY_WITH_TIMEOUT(!killSwitchActive(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(userDnsEntries(), user, dnsSwitchTimeout);
        QTRY_COMPARE_WITH_TIMEOUT(ResolverConfig::servers(), QStringList{homeResolver()}, dnsSwitchTimeout);
        const QString after = resolvedFreshName();
        QVERIFY(!after.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(clientQueries(after), atHome, logWait);
    }

    void killSwitchBlocksTheUsersResolver_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<int>("port");
        QTest::newRow("udp") << int(NetworkProtocol::OpenVpnUdp) << 1194;
        QTest::newRow("wireguard") << int(NetworkProtocol::WireGuard) << 55888;
    }

    void killSwitchBlocksTheUsersResolver()
    {
        QFETCH(int, protocol);
        QFETCH(int, port);
        configure(NetworkProtocol::Value(protocol), quint16(port));
        const QString uplink = testbed("VELMORA_TESTBED_CLIENT_UPLINK");
        // The probe itself: answered outside the tunnel while nothing blocks.
        QVERIFY(answersThrough(uplink, homeResolver(), freshName(), 3000));

        QVERIFY(fixture.connectTo(serverAddress()));
        QTRY_VERIFY_WITH_TIMEOUT(killSwitchActive(), 10000);
        const QString blocked = freshName();
        QVERIFY(!answersThrough(uplink, homeResolver(), blocked, 2000));
        QCOMPARE(dnsQueries(blocked).size(), 0);

        fixture.core->disconnectFromVpn();
        QVERIFY(fixture.waitForState(ConnectionState::Disconnected));
        QTRY_VERIFY_WITH_TIMEOUT(!killSwitchActive(), 10000);
        QVERIFY(answersThrough(uplink, homeResolver(), freshName(), 3000));
    }

    // The client's own check with the real provider, resolvers and tunnel: a tunnel whose DNS is
    // applied passes; one whose dns program run changed nothing (the adapters kept the user's
    // resolver) is caught, naming that resolver. The resolvers' logs agree with it.
    void protectionCheck_data()
    {
        QTest::addColumn<int>("protocol");
        QTest::addColumn<int>("port");
        QTest::addColumn<bool>("applied");
        // The namespace's uplink gets global IPv6 and a default route; the tunnel carries none.
        QTest::addColumn<bool>("ipv6Beside");
        QTest::newRow("tunnel DNS applied") << int(NetworkProtocol::OpenVpnUdp) << 1194 << true << false;
        QTest::newRow("tunnel DNS not applied") << int(NetworkProtocol::OpenVpnUdp) << 1194 << false << false;
        QTest::newRow("wireguard") << int(NetworkProtocol::WireGuard) << 55888 << true << false;
        QTest::newRow("IPv6 beside the tunnel") << int(NetworkProtocol::OpenVpnUdp) << 1194 << true << true;
    }

    void protectionCheck()
    {
        QFETCH(int, protocol);
        QFETCH(int, port);
        QFETCH(bool, applied);
        QFETCH(bool, ipv6Beside);
        if (testbed("VELMORA_TESTBED_CHECK_ZONE").isEmpty())
            QSKIP("the provider of this testbed offers no protection check");
        const bool wireGuard = protocol == NetworkProtocol::WireGuard;
        configure(NetworkProtocol::Value(protocol), quint16(port));
        skipDnsSwitch(!applied);
        const QString uplink = testbed("VELMORA_TESTBED_CLIENT_UPLINK");
        if (ipv6Beside) {
            ipv6Added = true;
            QVERIFY(runIp({"-6", "addr", "add", ipv6Address, "dev", uplink, "nodad"}));
            QVERIFY(runIp({"-6", "route", "add", "default", "via", ipv6Gateway, "dev", uplink}));
        }
        fixture.core->setNetworkApi(api.get());
        ProtectionCheck* check = fixture.core->protection();

        QVERIFY(connectAndSwitchDns(!wireGuard));
        QCOMPARE(check->state(), ProtectionCheck::Checking);
        const QString name = check->name();
        QVERIFY(name.endsWith(testbed("VELMORA_TESTBED_CHECK_ZONE")));
        QTRY_VERIFY_WITH_TIMEOUT(check->state() != ProtectionCheck::Checking, ProtectionCheck::defaultTimeoutMs + 5000);
        if (ipv6Beside) {
            QCOMPARE(check->state(), ProtectionCheck::Leaking);
            const QString route = QStringLiteral("::/0 via ") + uplink;
            QVERIFY2(check->verdict().leaks.contains({ProtectionLeak::Ipv6Route, route}), qPrintable(check->text()));
            for (const ProtectionLeak& leak : check->verdict().leaks)
                QCOMPARE(leak.kind, ProtectionLeak::Ipv6Route);
            QVERIFY2(check->text().contains(QStringLiteral("Leak: the IPv6 route %1 goes around the tunnel").arg(route)), qPrintable(check->text()));
        } else if (applied) {
            QCOMPARE(check->state(), ProtectionCheck::Verified);
            QCOMPARE(check->text(), QStringLiteral("Verified: address and DNS through the tunnel"));
            QVERIFY2(!leaked(name), qPrintable(describe(dnsQueries(name))));
        } else {
            QCOMPARE(check->state(), ProtectionCheck::Leaking);
            QCOMPARE(check->verdict().leaks, (QList<ProtectionLeak>{{ProtectionLeak::Resolver, homeResolver()}}));
            QCOMPARE(check->text(), QStringLiteral("Leak: DNS questions reach the resolver %1 outside the tunnel").arg(homeResolver()));
            QVERIFY2(leaked(name), qPrintable(describe(dnsQueries(name))));
        }

        fixture.core->disconnectFromVpn();
        QCOMPARE(check->state(), ProtectionCheck::Hidden);
        QVERIFY(fixture.waitForState(ConnectionState::Disconnected));
    }

    void leakCheckCatchesASkippedDnsSwitch()
    {
        skipDnsSwitch(true);
        const QStringList user = userDnsEntries();
        // The controller believes the switch ran; the adapters kept the user's servers.
        QVERIFY(connectAndSwitchDns());
        QCOMPARE(userDnsEntries(), user);

        const QString name = resolvedFreshName();
        QVERIFY(!name.isEmpty());
        QTRY_VERIFY2_WITH_TIMEOUT(leaked(name), qPrintable(describe(dnsQueries(name))), logWait);
    }
};

QTEST_GUILESS_MAIN(TestDnsE2e)
#include "tst_dns_e2e.moc"
