/*
 * Checks the address helpers and the DnsSettings value type. A data-driven table feeds
 * addressTests, and the other slots cover construction, validity, text output, tunnel DNS
 * detection and passing a value through QVariant. Each slot builds its own values, so the slots
 * share no state and can run in any order.
 */
#include "base/dns_settings.h"

#include <QtTest>

class TestDnsSettings : public QObject
{
    Q_OBJECT

private slots:
    // Each row says whether the text must read as IPv4, as IPv6 or as neither. IPv4 needs exactly
    // four decimal parts, each from 0 to 255, with no trailing dot. A lone 32-bit number, shorter
    // forms, host names, empty text and blank text are neither. The IPv4-mapped IPv6 form counts
    // only as IPv6.
    void addressTests_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ipv4");
        QTest::addColumn<bool>("ipv6");
        QTest::newRow("dotted quad") << "192.0.2.1" << true << false;
        QTest::newRow("tunnel dns") << "172.16.0.1" << true << false;
        QTest::newRow("one number") << "3221225985" << false << false;
        QTest::newRow("two parts") << "192.1" << false << false;
        QTest::newRow("three parts") << "192.0.1" << false << false;
        QTest::newRow("four dots") << "192.0.2.1." << false << false;
        QTest::newRow("octet too big") << "192.0.2.256" << false << false;
        QTest::newRow("ipv6") << "fd00:dead:beef:cafe::1" << false << true;
        QTest::newRow("ipv6 loopback") << "::1" << false << true;
        QTest::newRow("mapped ipv4") << "::ffff:192.0.2.1" << false << true;
        QTest::newRow("host name") << "dns.example" << false << false;
        QTest::newRow("empty") << "" << false << false;
        QTest::newRow("blank") << " " << false << false;
    }

    void addressTests()
    {
        QFETCH(QString, text);
        QFETCH(bool, ipv4);
        QFETCH(bool, ipv6);
        QCOMPARE(isIpv4Address(text), ipv4);
        QCOMPARE(isIpv6Address(text), ipv6);
        // isIpAddress must always equal the OR of the two narrower checks.
        QCOMPARE(isIpAddress(text), ipv4 || ipv6);
    }

    void construction()
    {
        QCOMPARE(DnsSettings().addresses(), QStringList());
        // A null string gives an empty list, not one empty entry.
        QCOMPARE(DnsSettings(QString()).addresses(), QStringList());
        QCOMPARE(DnsSettings(QStringLiteral("192.0.2.1")).addresses(), QStringList{QStringLiteral("192.0.2.1")});

        const QStringList mixed{QStringLiteral("192.0.2.2"), QStringLiteral("bogus"), QString(), QStringLiteral("::1")};
        // The boolean chooses filtering. With false, every entry is kept as given, the invalid and
        // empty ones included. With true, only IP addresses are kept, in their original order.
        QCOMPARE(DnsSettings(mixed, false).addresses(), mixed);
        QCOMPARE(DnsSettings(mixed, true).addresses(), (QStringList{QStringLiteral("192.0.2.2"), QStringLiteral("::1")}));
    }

    void validityAndText()
    {
        QVERIFY(!DnsSettings().isValid());
        QVERIFY(!DnsSettings(QStringLiteral("bogus")).isValid());
        // One bad entry makes the whole list invalid. Mixing IPv4 and IPv6 is allowed.
        QVERIFY(!DnsSettings({QStringLiteral("192.0.2.1"), QStringLiteral("bogus")}, false).isValid());
        QVERIFY(DnsSettings({QStringLiteral("192.0.2.1"), QStringLiteral("2001:db8::1")}, false).isValid());

        // The flag only matters for an empty list: true gives a placeholder word and false an
        // empty string. Entries are joined with commas and no spaces.
        QCOMPARE(DnsSettings().toString(true), QStringLiteral("none"));
        QCOMPARE(DnsSettings().toString(false), QString());
        QCOMPARE(DnsSettings({QStringLiteral("192.0.2.1"), QStringLiteral("192.0.2.2")}, false).toString(true),
                 QStringLiteral("192.0.2.1,192.0.2.2"));
    }

    void tunnelDns()
    {
        QVERIFY(DnsSettings({QStringLiteral("192.0.2.1"), QStringLiteral("172.16.0.1")}, false).containsTunnelDns());
        QVERIFY(DnsSettings(QStringLiteral("fd00:dead:beef:cafe::1")).containsTunnelDns());
        // Matching is by whole address: text that merely begins with the tunnel address does not
        // count.
        QVERIFY(!DnsSettings(QStringLiteral("172.16.0.10")).containsTunnelDns());
        QVERIFY(!DnsSettings().containsTunnelDns());
    }

    void travelsAsMetaType()
    {
        const DnsSettings settings(QStringLiteral("192.0.2.9"));
        const QVariant variant = QVariant::fromValue(settings);
        // fromValue compiles only if DnsSettings is declared as a metatype, and QCOMPARE needs its
        // operator==.
        QCOMPARE(variant.value<DnsSettings>(), settings);
    }
};

QTEST_GUILESS_MAIN(TestDnsSettings)
#include "tst_dns_settings.moc"
