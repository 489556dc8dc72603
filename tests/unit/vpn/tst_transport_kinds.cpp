/*
 * Tests the name tables for NetworkProtocol values and AdapterKind, and driver detection from
 * lines of "driverquery /V" text. Values out of range give an empty protocol name but the
 * "Generic" adapter name. driverCheck feeds the same lines to WireGuardProtocolSupport,
 * OpenVpnProtocolSupport and ProtocolSupportSet and expects all three to agree. In the expected
 * results, detection is case-sensitive and needs the driver's name and exact file on one line. The
 * last case fills RegistryFixture with drivers and checks, through a command log, that the shared
 * ProtocolSupportSet runs its query only once.
 */
#include "adapters/protocol_support.h"
#include "base/network_protocol.h"
#include "registry_fixture.h"
#include "test_environment.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// A line of "driverquery /V" as Windows prints it, with the path column holding the file name.
QString driverLine(const QString& name, const QString& displayName, const QString& file)
{
    // The name is padded to 12 characters and the display name to 22; %2 fills both the
    // display-name and description columns. Only the name, display name and file vary between
    // lines.
    return QStringLiteral("%1 %2 %2 Kernel        Manual     Running    OK         TRUE        FALSE        4,096      36,864     0      "
                          "6/5/2019 1:24:02 PM   C:\\Windows\\system32\\drivers\\%3 4,096")
        .arg(name.leftJustified(12), displayName.leftJustified(22), file);
}

} // namespace

class TestTransportKinds : public QObject
{
    Q_OBJECT

    TestEnvironment environment;
    // The directory lives as long as the test object, so the command log stays readable through
    // the test.
    QTemporaryDir dir;

private slots:
    void protocolNames_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("name");
        QTest::newRow("udp") << 0 << "OpenVPN (UDP)";
        QTest::newRow("tcp") << 1 << "OpenVPN (TCP)";
        QTest::newRow("stealth") << 2 << "Stealth";
        QTest::newRow("wireguard") << 3 << "WireGuard";
        // Values past the last key, and negative ones, get an empty name in both spellings.
        QTest::newRow("past the end") << 4 << "";
        QTest::newRow("negative") << -1 << "";
    }

    void protocolNames()
    {
        QFETCH(int, value);
        QFETCH(QString, name);
        const auto protocol = static_cast<NetworkProtocol::Value>(value);
        QCOMPARE(networkProtocolName(protocol, false), name);
        // true asks for the lower-case form, e.g. "openvpn (udp)".
        QCOMPARE(networkProtocolName(protocol, true), name.toLower());
    }

    void protocolEnumerationIsKnownToTheMetaObject()
    {
        const QMetaEnum meta = QMetaEnum::fromType<NetworkProtocol::Value>();
        // Four keys, with WireGuard equal to 3, matching the row values above.
        QCOMPARE(meta.keyCount(), 4);
        QCOMPARE(meta.keyToValue("WireGuard"), 3);
    }

    void adapterKindNames_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("name");
        QTest::newRow("generic") << 0 << "Generic";
        QTest::newRow("tap") << 1 << "OpenVPN TAP";
        QTest::newRow("wintun") << 2 << "Wintun";
        QTest::newRow("wireguard") << 3 << "WireGuard";
        // Out-of-range kinds fall back to the generic name rather than an empty one.
        QTest::newRow("past the end") << 4 << "Generic";
        QTest::newRow("negative") << -1 << "Generic";
    }

    void adapterKindNames()
    {
        QFETCH(int, value);
        QFETCH(QString, name);
        QCOMPARE(adapterKindName(static_cast<AdapterKind>(value)), name);
    }

    void driverCheck_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("wireGuard");
        QTest::addColumn<bool>("openVpn");
        const QString header = QStringLiteral("Module Name  Display Name           Description            Driver Type   Path");
        const QString wireGuard = driverLine(QStringLiteral("WireGuard"), QStringLiteral("WireGuard Tunnel"), QStringLiteral("wireguard.sys"));
        const QString tap = driverLine(QStringLiteral("tap0901"), QStringLiteral("TAP-Windows Adapter V9"), QStringLiteral("tap0901.sys"));
        // An empty line between the driver lines must not stop detection.
        QTest::newRow("both") << QStringList{header, tap, QString(), wireGuard} << true << true;
        QTest::newRow("wireguard only") << QStringList{header, wireGuard} << true << false;
        QTest::newRow("tap only") << QStringList{header, tap} << false << true;
        QTest::newRow("nothing") << QStringList() << false << false;
        // tap0901.sys carries the driver's name itself, so only WireGuard can miss it.
        QTest::newRow("file without the name") << QStringList{driverLine(QStringLiteral("wg"), QStringLiteral("Tunnel"), QStringLiteral("wireguard.sys"))}
                                               << false << false;
        // Neither a different file nor a longer name such as tap0901.sys.old counts as a match.
        QTest::newRow("name without the file") << QStringList{driverLine(QStringLiteral("WireGuard"), QStringLiteral("WireGuard"), QStringLiteral("wg.sys")),
                                                              driverLine(QStringLiteral("tap0901"), QStringLiteral("TAP"), QStringLiteral("tap0901.sys.old"))}
                                               << false << false;
        QTest::newRow("name and file on different lines")
            << QStringList{QStringLiteral("WireGuard"), QStringLiteral("C:\\drivers\\wireguard.sys")} << false << false;
        // Matching is case-sensitive in the name and in the file, so these rows find nothing.
        QTest::newRow("lower-case name") << QStringList{driverLine(QStringLiteral("wireguard"), QStringLiteral("wireguard"), QStringLiteral("wireguard.sys"))}
                                         << false << false;
        QTest::newRow("upper-case file") << QStringList{driverLine(QStringLiteral("WireGuard"), QStringLiteral("WireGuard"), QStringLiteral("WIREGUARD.SYS")),
                                                        driverLine(QStringLiteral("tap0901"), QStringLiteral("TAP"), QStringLiteral("TAP0901.SYS"))}
                                         << false << false;
    }

    void driverCheck()
    {
        QFETCH(QStringList, lines);
        QFETCH(bool, wireGuard);
        QFETCH(bool, openVpn);

        WireGuardProtocolSupport wireGuardSupport;
        QVERIFY(!wireGuardSupport.tested);
        wireGuardSupport.check(lines);
        // tested turns true after any check, even one that finds nothing, and errorText stays
        // empty.
        QVERIFY(wireGuardSupport.tested);
        QCOMPARE(wireGuardSupport.supported, wireGuard);
        QCOMPARE(wireGuardSupport.errorText, QString());

        OpenVpnProtocolSupport openVpnSupport;
        openVpnSupport.check(lines);
        QCOMPARE(openVpnSupport.supported, openVpn);

        const ProtocolSupportSet set(lines);
        QCOMPARE(set.wireGuardSupported(), wireGuard);
        QCOMPARE(set.openVpnSupported(), openVpn);
        // Expected order: the OpenVPN TAP name first, then WireGuard.
        QStringList names;
        if (openVpn)
            names.append(adapterKindName(AdapterKind::OpenVpnTap));
        if (wireGuard)
            names.append(adapterKindName(AdapterKind::WireGuard));
        QCOMPARE(set.supportedAdapterNames(), names);
    }

    void systemDriversAreAskedForOnce()
    {
        // Both drivers are registered before instance() first builds the shared set, which reads
        // them only then.
        RegistryFixture::addDriver(QStringLiteral("tap0901"), QStringLiteral("TAP-Windows Adapter V9"), QStringLiteral("tap0901.sys"));
        RegistryFixture::addDriver(QStringLiteral("WireGuard"), QStringLiteral("WireGuard Tunnel"), QStringLiteral("wireguard.sys"));
        const QString log = dir.filePath(QStringLiteral("commands.log"));
        // The test later reads back the file named by this variable to count the commands that
        // were run.
        qputenv("VELMORA_WINSTANDIN_LOG", log.toUtf8());

        const ProtocolSupportSet& first = ProtocolSupportSet::instance();
        QVERIFY(first.wireGuardSupported());
        QCOMPARE(first.supportedAdapterNames(), QStringList({QStringLiteral("OpenVPN TAP"), QStringLiteral("WireGuard")}));
        QCOMPARE(first.errorText(), QString());
        // A second call returns the same object instead of building a new one.
        QCOMPARE(&ProtocolSupportSet::instance(), &first);

        QFile commands(log);
        QVERIFY(commands.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(commands.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Exactly one logged line starts with "cmd ", although instance() was called twice.
        QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^cmd "))).size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestTransportKinds)
#include "tst_transport_kinds.moc"
