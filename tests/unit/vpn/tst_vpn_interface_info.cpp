/*
 * Tests VpnInterfaceInfo, which reads the interface list lines of route print into VpnInterface
 * entries of an index and a name, keeping either only OpenVPN's TAP adapter or every interface but
 * loopback. Each test starts from an emptied fixture registry, adds adapters through
 * RegistryFixture, then calls update and checks interfaces() and what report() logs, caught by
 * MessageCapture. The data-driven parseLine test feeds single lines straight to the static parser.
 */
#include "adapters/vpn_interface_info.h"
#include "message_capture.h"
#include "registry_fixture.h"
#include "test_environment.h"

#include <QtTest>

using RegistryFixture::Adapter;
using RegistryFixture::Driver;

namespace {

// The name the tests expect for the TAP entry: the entry carries the adapter's description, not
// its connection name "Local Area Connection 2".
const QString tapName = QStringLiteral("TAP-Windows Adapter V9");

// Copies the four values into a RegistryFixture::Adapter and registers it; index becomes the
// interface index that the listing reports for it.
void addAdapter(const QString& guid, const QString& connectionName, Driver driver, int index)
{
    Adapter adapter;
    adapter.guid = guid;
    adapter.connectionName = connectionName;
    adapter.driver = driver;
    adapter.interfaceIndex = index;
    RegistryFixture::addAdapter(adapter);
}

// A Wintun and a generic adapter, with the TAP adapter when withTap.
void addAdapters(bool withTap)
{
    // The tests rely on these indexes: TAP 12, Wintun 21, generic 22.
    if (withTap)
        addAdapter(QStringLiteral("{8F1A33C4-2B6E-4D0A-9C51-6E2D7B1F0A11}"), QStringLiteral("Local Area Connection 2"), Driver::Tap, 12);
    addAdapter(QStringLiteral("{B6E47F19-5D30-4C8A-A2F7-91C3E0D6B833}"), QStringLiteral("Velmora Tunnel"), Driver::Wintun, 21);
    addAdapter(QStringLiteral("{3C0D9E58-7A41-4F2B-8E16-0B9A5C2D4E22}"), QStringLiteral("Ethernet"), Driver::Generic, 22);
}

// Linear search by name; -1 when no entry has the name, as for loopback below.
int indexOf(const QVector<VpnInterface>& interfaces, const QString& name)
{
    for (const VpnInterface& entry : interfaces) {
        if (entry.name == name)
            return entry.index;
    }
    return -1;
}

} // namespace

class TestVpnInterfaceInfo : public QObject
{
    Q_OBJECT

    TestEnvironment environment;

private slots:
    // init runs before every test function and every data row, so adapters added by one test never
    // reach the next.
    void init() { environment.clearRegistry(); }

    void openVpnOnlyListsTheTapAdapter()
    {
        addAdapters(true);
        VpnInterfaceInfo info;
        // With true only the TAP adapter is kept, so three registered adapters give one entry.
        info.update(true);
        QVERIFY(!info.isEmpty());
        const QVector<VpnInterface> interfaces = info.interfaces();
        QCOMPARE(interfaces.size(), 1);
        QCOMPARE(interfaces.first().name, tapName);
        QCOMPARE(interfaces.first().index, 12);

        MessageCapture capture;
        info.report();
        // report writes each interface at info level as its name in quotes followed by its index
        // in parentheses.
        QVERIFY(capture.messages(QtInfoMsg).contains(QStringLiteral("VpnInterfaceInfo: OpenVPN 'TAP-Windows Adapter V9' (12)")));
        QVERIFY(capture.messages(QtCriticalMsg).isEmpty());
    }

    void allInterfacesWithoutLoopback()
    {
        addAdapters(true);
        VpnInterfaceInfo info;
        // With false every interface but loopback is kept.
        info.update(false);
        const QVector<VpnInterface> interfaces = info.interfaces();
        QCOMPARE(indexOf(interfaces, tapName), 12);
        QCOMPARE(indexOf(interfaces, RegistryFixture::descriptionOf(Driver::Wintun)), 21);
        QCOMPARE(indexOf(interfaces, RegistryFixture::descriptionOf(Driver::Generic)), 22);
        QCOMPARE(indexOf(interfaces, QStringLiteral("Software Loopback Interface 1")), -1);
        // The registry's adapters come first, in the order route print lists them.
        QCOMPARE(interfaces.at(0).index, 12);
        QCOMPARE(interfaces.at(1).index, 21);
        QCOMPARE(interfaces.at(2).index, 22);
    }

    void noTapAdapterIsReported()
    {
        addAdapters(false);
        VpnInterfaceInfo info;
        info.update(true);
        // No TAP adapter and openVpnOnly leave nothing, so isEmpty is true.
        QVERIFY(info.isEmpty());

        MessageCapture capture;
        info.report();
        // An empty result is one critical message, and the supported base protocols are the only
        // info line left.
        QCOMPARE(capture.messages(QtCriticalMsg), QStringList{QStringLiteral("VpnInterfaceInfo: No OpenVPN interfaces found")});
        const QStringList infos = capture.messages(QtInfoMsg);
        QCOMPARE(infos.size(), 1);
        QVERIFY(infos.first().startsWith(QStringLiteral("VpnInterfaceInfo: Supported base protocols: ")));
    }

    void parseLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("openVpnOnly");
        QTest::addColumn<bool>("found");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        // The name follows the run of dots after the MAC bytes; the trailing carriage return must
        // not end up in the parsed name.
        const QString tap = QStringLiteral("  12...00 ff 5a 3b 1c 2d ......TAP-Windows Adapter V9\r");
        const QString generic = QStringLiteral("  22...08 00 27 aa bb cc ......Intel(R) PRO/1000 MT Desktop Adapter");
        QTest::newRow("tap, openvpn only") << tap << true << true << 12 << tapName;
        QTest::newRow("tap, all") << tap << false << true << 12 << tapName;
        // For a refused line the test expects index 0 and an empty name, which is what entry still
        // holds after parseLine returns false.
        QTest::newRow("generic, openvpn only") << generic << true << false << 0 << "";
        QTest::newRow("generic, all") << generic << false << true << 22 << "Intel(R) PRO/1000 MT Desktop Adapter";
        // A route table line has no dotted index-and-name form, so it yields no entry.
        QTest::newRow("route")
            << "          0.0.0.0          0.0.0.0      192.168.1.1    192.168.1.10     25" << false << false << 0 << "";
        // Loopback is refused even when all interfaces are wanted.
        QTest::newRow("loopback") << "  1...........................Software Loopback Interface 1" << false << false << 0 << "";
        QTest::newRow("empty") << "" << false << false << 0 << "";
        // An index that is not a number makes the line be refused.
        QTest::newRow("index not a number") << "abc...x......Name" << false << false << 0 << "";
    }

    void parseLine()
    {
        QFETCH(QString, line);
        QFETCH(bool, openVpnOnly);
        QFETCH(bool, found);
        QFETCH(int, index);
        QFETCH(QString, name);
        VpnInterface entry;
        // parseLine is static; it returns whether the line gave an interface and writes it through
        // the pointer.
        QCOMPARE(VpnInterfaceInfo::parseLine(line, openVpnOnly, &entry), found);
        QCOMPARE(entry.index, index);
        QCOMPARE(entry.name, name);
    }
};

QTEST_GUILESS_MAIN(TestVpnInterfaceInfo)
#include "tst_vpn_interface_info.moc"
