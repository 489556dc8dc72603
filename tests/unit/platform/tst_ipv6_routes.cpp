// The stand-in's reading of the IPv6 routing table: which routes could carry traffic out, and
// through which interface.
#include "platform/ipv6_routes.h"

#include <QtTest>

class TestIpv6Routes : public QObject
{
    Q_OBJECT

private slots:
    // Feeds parseProcTable a fixed text in the kernel's /proc/net/ipv6_route layout so the result
    // depends on no machine; prefix lengths there are hex, so 40 reads as 64 and 20 as 32.
    void procTable()
    {
        // A namespace's table as the kernel writes it (both the main and the local table), with a
        // tunnel device and lines that are no routes.
        const QByteArray table =
            "fd000000000000000000000000000000 40 00000000000000000000000000000000 00 00000000000000000000000000000000 00000100 00000001 00000000 00000001     eth0\n"
            "fe800000000000000000000000000000 40 00000000000000000000000000000000 00 00000000000000000000000000000000 00000100 00000002 00000000 00000001     eth0\n"
            "00000000000000000000000000000000 00 00000000000000000000000000000000 00 fd000000000000000000000000000001 00000400 00000002 00000000 00000003     eth0\n"
            "20010db8000000000000000000000000 20 00000000000000000000000000000000 00 00000000000000000000000000000000 00000100 00000000 00000000 00000001     tun0\n"
            "00000000000000000000000000000001 80 00000000000000000000000000000000 00 00000000000000000000000000000000 00000000 00000002 00000000 80200001       lo\n"
            "fd000000000000000000000000000002 80 00000000000000000000000000000000 00 00000000000000000000000000000000 00000000 00000004 00000000 80200001     eth0\n"
            "ff000000000000000000000000000000 08 00000000000000000000000000000000 00 00000000000000000000000000000000 00000100 00000003 00000000 00000001     eth0\n"
            "00000000000000000000000000000000 00 00000000000000000000000000000000 00 00000000000000000000000000000000 ffffffff 00000001 00000000 00200200       lo\n"
            "20010db8000000000000000000000000 99 00000000000000000000000000000000 00 00000000000000000000000000000000 00000100 00000000 00000000 00000001     eth0\n"
            "garbage\n"
            "zz000000000000000000000000000000 40 00000000000000000000000000000000 00 00000000000000000000000000000000 00000100 00000000 00000000 00000001     eth0\n";
        // The callback is the only source of the tunnel mark: it is asked about each interface
        // name, and only tun0 starts with "tun".
        const QList<Ipv6Route> routes = Ipv6Routes::parseProcTable(table, [](const QString& name) { return name.startsWith(QLatin1String("tun")); });
        QStringList seen;
        for (const Ipv6Route& route : routes) {
            // The three-argument arg fills %3, %4 and %5 in one pass, so text put in by one
            // argument is never taken as a placeholder by the next.
            seen.append(QStringLiteral("%1/%2 %3%4%5").arg(route.destination.toString()).arg(route.prefixLength).arg(route.interfaceName,
                        route.tunnel ? QStringLiteral(" tunnel") : QString(), route.local ? QStringLiteral(" local") : QString()));
        }
        // Routes come back in table order, and three lines are dropped: the one with prefix 99 hex
        // (153, longer than 128 bits), the line "garbage", and the one whose address holds non-hex
        // "zz". In this table the lines marked local are exactly those whose flags column has the
        // 00200000 bit set.
        QCOMPARE(seen, (QStringList{
                           "fd00::/64 eth0",
                           "fe80::/64 eth0",
                           "::/0 eth0",
                           "2001:db8::/32 tun0 tunnel",
                           "::1/128 lo local",
                           "fd00::2/128 eth0 local",
                           "ff00::/8 eth0",
                           "::/0 lo local",
                       }));
    }

    // The table of the machine (or namespace) the test runs in reads, whatever it holds.
    void readsTheTable()
    {
        // The list starts with one default route whose interface name is empty, and the loop below
        // would fail on it, so the test also shows that read replaces the list's contents rather
        // than appending.
        QList<Ipv6Route> routes{Ipv6Route()};
        QVERIFY(Ipv6Routes::read(&routes));
        for (const Ipv6Route& route : routes)
            QVERIFY(!route.interfaceName.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestIpv6Routes)
#include "tst_ipv6_routes.moc"
