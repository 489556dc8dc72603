/*
 * Tests DnsManager against adapter registry entries from DnsFixture: init clears the registry
 * before each test and adds the Ethernet, TAP, Wi-Fi and kernel-debugger adapters. The manager
 * reads the IPv4 and IPv6 interface keys, pairs them into one entry per adapter, logs each adapter
 * and builds the user and VPN DNS entry strings. Further tests check when tunnel DNS counts as
 * active and what happens when the two address families disagree.
 */
#include "adapters/dns_manager.h"
#include "dns_fixture.h"
#include "message_capture.h"
#include "platform/registry.h"
#include "test_environment.h"

#include <QtTest>

class TestDnsManager : public QObject
{
    Q_OBJECT

    TestEnvironment environment;

private slots:
    void init()
    {
        // Runs before every test, so registry changes made in one test do not carry over.
        environment.clearRegistry();
        DnsFixture::addAdapters();
    }

    void readsTheAdapters()
    {
        DnsManager manager;
        MessageCapture capture;
        manager.reload();
        const NetworkConnectionList& adapters = manager.adapters();
        // Four adapters are registered but three are expected, because the kernel-debugger adapter
        // is left out.
        QCOMPARE(adapters.count(), 3);
        QStringList names;
        for (int i = 0; i < adapters.count(); ++i)
            names.append(adapters.at(i).name());
        QVERIFY(!names.contains(QStringLiteral("Kernel Debug")));
        // Each adapter is logged once with its id and its server lists, with none for a family
        // that has no servers.
        QVERIFY(capture.messages(QtInfoMsg).contains(
            QStringLiteral("DnsManager: 'Ethernet' (%1), IPv4: '192.0.2.1,192.0.2.2', IPv6: '2001:db8::1'").arg(DnsFixture::ethernet)));
        QVERIFY(capture.messages(QtInfoMsg).contains(QStringLiteral("DnsManager: 'Wi-Fi' (%1), IPv4: 'none', IPv6: 'none'").arg(DnsFixture::wifi)));
        QVERIFY(adapters.at(names.indexOf(QStringLiteral("Local Area Connection 2"))).isVpnAdapter());
        // Indexes out of range give a default adapter that is not a VPN adapter and has an empty
        // id.
        QVERIFY(!adapters.at(99).isVpnAdapter());
        QCOMPARE(adapters.at(-1).id(), QString());
    }

    void entries()
    {
        DnsManager manager;
        manager.loadConnections();
        const QStringList user = manager.userDnsEntries();
        // User entries take the form id@servers, with IPv4 before IPv6, comma separated; Wi-Fi
        // without servers gives just id@.
        QVERIFY(user.contains(DnsFixture::ethernet + QStringLiteral("@192.0.2.1,192.0.2.2,2001:db8::1")));
        QVERIFY(user.contains(DnsFixture::wifi + QStringLiteral("@")));
        // One VPN entry per adapter; the TAP entry holds the given server followed by a trailing
        // comma.
        const QStringList vpn = manager.vpnDnsEntries(DnsSettings(QStringLiteral("172.16.0.1")), DnsSettings());
        QCOMPARE(vpn.count(), 3);
        QVERIFY(vpn.contains(DnsFixture::tap + QStringLiteral("@172.16.0.1,")));
    }

    void tunnelDnsCountsOnlyOnOrdinaryAdapters()
    {
        DnsManager manager;
        QVERIFY(!manager.isTunnelDnsActive());
        // A server set on the TAP adapter does not turn tunnel DNS on; the same kind of value on
        // the ordinary Wi-Fi adapter does.
        Registry(QString::fromLatin1(RegistryFixture::ipv4InterfacesKey) + QLatin1Char('\\') + DnsFixture::tap).setValue(QStringLiteral("NameServer"), QStringLiteral("172.16.0.1"));
        QVERIFY(!manager.isTunnelDnsActive());
        Registry(QString::fromLatin1(RegistryFixture::ipv6InterfacesKey) + QLatin1Char('\\') + DnsFixture::wifi).setValue(QStringLiteral("NameServer"), QStringLiteral("fd00:dead:beef:cafe::1"));
        QVERIFY(manager.isTunnelDnsActive());
    }

    void familiesArePairedById()
    {
        environment.clearRegistry();
        RegistryFixture::Adapter a;
        a.guid = QStringLiteral("{B0000000-0000-0000-0000-000000000001}");
        a.connectionName = QStringLiteral("First");
        a.ipv4Servers = QStringList{QStringLiteral("192.0.2.1")};
        RegistryFixture::addAdapter(a);
        RegistryFixture::Adapter b;
        b.guid = QStringLiteral("{a0000000-0000-0000-0000-000000000002}");
        b.connectionName = QStringLiteral("Second");
        b.ipv4Servers = QStringList{QStringLiteral("192.0.2.2")};
        RegistryFixture::addAdapter(b);
        // The IPv6 key spells the ids in the other letter case, so it lists them in the other order.
        for (const RegistryFixture::Adapter& adapter : {a, b}) {
            const QString ipv6 = QString::fromLatin1(RegistryFixture::ipv6InterfacesKey);
            Registry(ipv6 + QLatin1Char('\\') + adapter.guid).removeKey();
            // The second character, just after the brace, picks the case: {B...} is lowered and
            // {a...} is upper-cased, so the two families spell each id differently.
            const QString other = adapter.guid.at(1).isUpper() ? adapter.guid.toLower() : adapter.guid.toUpper();
            Registry(ipv6 + QLatin1Char('\\') + other).setValue(QStringLiteral("NameServer"), adapter.connectionName == QLatin1String("First")
                                                                                                       ? QStringLiteral("2001:db8::1") : QStringLiteral("2001:db8::2"));
        }
        DnsManager manager;
        manager.loadConnections();
        const QStringList user = manager.userDnsEntries();
        // Each adapter's IPv6 server has to join its own IPv4 server, so ids must be matched
        // without regard to case rather than by position.
        QVERIFY2(user.contains(a.guid + QStringLiteral("@192.0.2.1,2001:db8::1")), qPrintable(user.join(QLatin1Char(' '))));
        QVERIFY2(user.contains(b.guid + QStringLiteral("@192.0.2.2,2001:db8::2")), qPrintable(user.join(QLatin1Char(' '))));
    }

    void mismatchLeavesNoAdapters()
    {
        // Removing Wi-Fi's IPv6 key leaves IPv6 with one adapter fewer than IPv4; instead of
        // pairing only some of them, the manager is expected to keep no adapters and log a
        // critical mismatch.
        Registry(QString::fromLatin1(RegistryFixture::ipv6InterfacesKey) + QLatin1Char('\\') + DnsFixture::wifi).removeKey();
        DnsManager manager;
        MessageCapture capture;
        manager.loadConnections();
        QCOMPARE(manager.adapters().count(), 0);
        QVERIFY(capture.messages(QtCriticalMsg).contains(QStringLiteral("DnsManager: DNS internal issue: Ipv4/Ipv6 mismatch")));
    }
};

QTEST_GUILESS_MAIN(TestDnsManager)
#include "tst_dns_manager.moc"
