/*
 * Runs the testbed's netsh, ipconfig, route, wmic and cmd programs as child processes through
 * runProgram, then checks their exit codes, their console text, and the registry hive they read
 * and edit. QtTest calls init before each test function, so every test starts from a wiped
 * registry seeded with the same three adapters. Data-driven tests pair a _data function, which
 * declares columns and rows, with a body that fetches one row at a time. Registry state is read
 * back through RegistryFixture. Environment variables passed to runProgram redirect the resolver
 * file or the invocation log, or inject a netsh failure.
 */
#include "platform/registry.h"
#include "program_run.h"
#include "registry_fixture.h"
#include "test_environment.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using RegistryFixture::Adapter;
using RegistryFixture::Driver;

namespace {

// Fixed GUIDs serve two purposes: they seed the registry through addAdapter, and they are the keys
// tests use to read NameServer values back. The wmic test compares its output against them, so
// they must stay equal to the GUIDs given to the adapters.
const QString tapGuid = QStringLiteral("{8F1A33C4-2B6E-4D0A-9C51-6E2D7B1F0A11}");
const QString ethernetGuid = QStringLiteral("{3C0D9E58-7A41-4F2B-8E16-0B9A5C2D4E22}");
// Belongs to the adapter seeded with installed = false, which wmicListsInstalledAdapterGuids
// expects to be missing from the installed list.
const QString removedGuid = QStringLiteral("{B6E47F19-5D30-4C8A-A2F7-91C3E0D6B833}");

// Split the way the client reads wmic output.
QStringList outputLines(const QString& output)
{
    QStringList lines;
    // Splitting on each CR or LF separately turns a CRLF pair into an empty piece, which
    // SkipEmptyParts drops. Lines of blanks only are dropped below, and kept lines are simplified.
    // For example, "GUID  \r\r\n" yields just "GUID".
    for (const QString& line : output.split(QRegularExpression(QStringLiteral("[\\r\\n]")), Qt::SkipEmptyParts)) {
        if (!line.simplified().isEmpty())
            lines.append(line.simplified());
    }
    return lines;
}

// Builds "interface <family> set dns name= <name> static <address> primary validate=no". "name="
// and the adapter name are separate arguments, so a name with blanks stays a single argument.
QStringList setDns(const QString& family, const QString& name, const QString& address)
{
    return {QStringLiteral("interface"), family, QStringLiteral("set"), QStringLiteral("dns"), QStringLiteral("name="), name,
            QStringLiteral("static"), address, QStringLiteral("primary"), QStringLiteral("validate=no")};
}

// Builds the "set dnsservers … source=dhcp" form, which netshEditsTheList expects to empty the
// NameServer value.
QStringList dhcpDns(const QString& family, const QString& name)
{
    return {QStringLiteral("interface"), family, QStringLiteral("set"), QStringLiteral("dnsservers"), QStringLiteral("name="), name,
            QStringLiteral("source=dhcp")};
}

// index is a 1-based position in the server list. netshEditsTheList shows that 1 inserts in front
// and that an index past the end appends.
QStringList addDns(const QString& family, const QString& name, const QString& address, int index)
{
    return {QStringLiteral("interface"), family, QStringLiteral("add"), QStringLiteral("dns"), QStringLiteral("name="), name,
            address, QStringLiteral("index=%1").arg(index)};
}

} // namespace

// QtTest runs each private slot as a test. The environment member supplies the registry wipe that
// init performs.
class TestWinStandIn : public QObject
{
    Q_OBJECT

    TestEnvironment environment;

    // A TAP adapter with blanks in its name, an Ethernet adapter, and one no longer installed.
    void addAdapters() const
    {
        // The TAP adapter has no servers of its own and sits at interface index 12.
        // routePrintListsAdaptersAsTheClientParsesThem expects the TAP driver's description at
        // that index.
        Adapter tap;
        tap.guid = tapGuid;
        tap.connectionName = QStringLiteral("Local Area Connection 2");
        tap.driver = Driver::Tap;
        tap.interfaceIndex = 12;
        // Ethernet gets no driver set. The route test expects Driver::Generic's description at its
        // index 3. Its one IPv4 and one IPv6 server reappear in the resolver expectations.
        Adapter ethernet;
        ethernet.guid = ethernetGuid;
        ethernet.connectionName = QStringLiteral("Ethernet");
        ethernet.ipv4Servers = QStringList{QStringLiteral("192.0.2.53")};
        ethernet.ipv6Servers = QStringList{QStringLiteral("2001:db8::53")};
        ethernet.interfaceIndex = 3;
        // installed = false is what makes wmic leave this GUID out of its installed-adapter list.
        Adapter removed;
        removed.guid = removedGuid;
        removed.connectionName = QStringLiteral("Ethernet 3");
        removed.driver = Driver::Wintun;
        removed.installed = false;
        RegistryFixture::addAdapter(tap);
        RegistryFixture::addAdapter(ethernet);
        RegistryFixture::addAdapter(removed);
    }

private slots:
    void init()
    {
        // Wiping before seeding keeps adapters from being added twice and stops one test's
        // registry edits from leaking into the next.
        environment.clearRegistry();
        addAdapters();
    }

    void netshBuildsTheServerListInOrder_data()
    {
        QTest::addColumn<bool>("ipv4");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("guid");
        QTest::addColumn<QStringList>("servers");
        // Each family gets three servers so that one set plus two adds can build a full list. The
        // IPv6 rows check that the family argument chooses which value is written.
        const QStringList v4{QStringLiteral("10.255.255.1"), QStringLiteral("10.255.255.2"), QStringLiteral("10.255.255.3")};
        const QStringList v6{QStringLiteral("fd00::1"), QStringLiteral("fd00::2"), QStringLiteral("fd00::3")};
        QTest::newRow("ipv4, name with blanks") << true << "Local Area Connection 2" << tapGuid << v4;
        QTest::newRow("ipv6, name with blanks") << false << "Local Area Connection 2" << tapGuid << v6;
        // Adapter lookup must ignore letter case: "ETHERNET" and "ethernet" both resolve to the
        // adapter registered as "Ethernet".
        QTest::newRow("ipv4, other letter case") << true << "ETHERNET" << ethernetGuid << v4;
        QTest::newRow("ipv6, other letter case") << false << "ethernet" << ethernetGuid << v6;
    }

    void netshBuildsTheServerListInOrder()
    {
        QFETCH(bool, ipv4);
        QFETCH(QString, name);
        QFETCH(QString, guid);
        QFETCH(QStringList, servers);
        const QString family = ipv4 ? QStringLiteral("ipv4") : QStringLiteral("ipv6");
        // The other adapter's value, and this adapter's other-family value, are read before any
        // edit. This lets the final checks prove netsh changed exactly one value.
        const QString otherGuid = guid == tapGuid ? ethernetGuid : tapGuid;
        const QString otherBefore = RegistryFixture::nameServer(otherGuid, ipv4);
        const QString otherFamilyBefore = RegistryFixture::nameServer(guid, !ipv4);

        QCOMPARE(runProgram(QStringLiteral("netsh"), setDns(family, name, servers.at(0))).exitCode, 0);
        QCOMPARE(runProgram(QStringLiteral("netsh"), addDns(family, name, servers.at(1), 2)).exitCode, 0);
        QCOMPARE(runProgram(QStringLiteral("netsh"), addDns(family, name, servers.at(2), 3)).exitCode, 0);

        QCOMPARE(RegistryFixture::nameServer(guid, ipv4), servers.join(QLatin1Char(',')));
        QCOMPARE(RegistryFixture::nameServer(otherGuid, ipv4), otherBefore);
        QCOMPARE(RegistryFixture::nameServer(guid, !ipv4), otherFamilyBefore);
    }

    void netshEditsTheList_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("after");
        QTest::newRow("set replaces the list") << "192.0.2.1,192.0.2.2" << setDns(QStringLiteral("ipv4"), QStringLiteral("Ethernet"), QStringLiteral("10.0.0.1"))
                                              << "10.0.0.1";
        QTest::newRow("dhcp clears") << "192.0.2.1,192.0.2.2" << dhcpDns(QStringLiteral("ipv4"), QStringLiteral("Ethernet")) << "";
        QTest::newRow("static none clears") << "192.0.2.1" << setDns(QStringLiteral("ipv4"), QStringLiteral("Ethernet"), QStringLiteral("none")) << "";
        // Same effect as set dns static, but with every parameter named and the dnsservers
        // spelling. The register=both and validate=yes values are accepted and leave the result
        // unchanged.
        QTest::newRow("named parameters, long form")
            << "192.0.2.1"
            << QStringList{QStringLiteral("interface"), QStringLiteral("ipv4"), QStringLiteral("set"), QStringLiteral("dnsservers"), QStringLiteral("name=Ethernet"),
                           QStringLiteral("source=static"), QStringLiteral("address=10.0.0.1"), QStringLiteral("register=both"), QStringLiteral("validate=yes")}
            << "10.0.0.1";
        QTest::newRow("add in front") << "192.0.2.1,192.0.2.2" << addDns(QStringLiteral("ipv4"), QStringLiteral("Ethernet"), QStringLiteral("10.0.0.1"), 1)
                                      << "10.0.0.1,192.0.2.1,192.0.2.2";
        QTest::newRow("add past the end appends") << "192.0.2.1" << addDns(QStringLiteral("ipv4"), QStringLiteral("Ethernet"), QStringLiteral("10.0.0.1"), 9)
                                                  << "192.0.2.1,10.0.0.1";
        QTest::newRow("add of a listed server moves it") << "192.0.2.1,192.0.2.2,10.0.0.1"
                                                         << addDns(QStringLiteral("ipv4"), QStringLiteral("Ethernet"), QStringLiteral("10.0.0.1"), 1)
                                                         << "10.0.0.1,192.0.2.1,192.0.2.2";
    }

    void netshEditsTheList()
    {
        QFETCH(QString, before);
        QFETCH(QStringList, arguments);
        QFETCH(QString, after);
        // Writes the starting list straight into the Ethernet adapter's key under the IPv4
        // interfaces key, without netsh, so each row begins from its own before value.
        Registry(QString::fromLatin1(RegistryFixture::ipv4InterfacesKey) + QLatin1Char('\\') + ethernetGuid).setValue(QStringLiteral("NameServer"), before);
        QCOMPARE(runProgram(QStringLiteral("netsh"), arguments).exitCode, 0);
        QCOMPARE(RegistryFixture::nameServer(ethernetGuid, true), after);
    }

    // The testbed's client namespace asks what the adapters carry, as Windows would.
    void netshChangesWhatTheResolverAsks_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("servers");
        QTest::newRow("DHCP's servers, then by interface index, IPv4 first")
            << setDns(QStringLiteral("ipv4"), QStringLiteral("Ethernet"), QStringLiteral("192.0.2.54"))
            << QStringList{QStringLiteral("198.51.100.1"), QStringLiteral("192.0.2.54"), QStringLiteral("2001:db8::53")};
        // Once the TAP adapter has a server it comes ahead of the lower-indexed adapters. The list
        // stops at three, which cuts Ethernet's IPv6 server.
        QTest::newRow("a tunnel adapter first, three at most")
            << setDns(QStringLiteral("ipv4"), QStringLiteral("Local Area Connection 2"), QStringLiteral("10.8.0.53"))
            << QStringList{QStringLiteral("10.8.0.53"), QStringLiteral("198.51.100.1"), QStringLiteral("192.0.2.53")};
        QTest::newRow("own servers before DHCP's")
            << setDns(QStringLiteral("ipv4"), QStringLiteral("Wi-Fi"), QStringLiteral("192.0.2.77"))
            << QStringList{QStringLiteral("192.0.2.77"), QStringLiteral("192.0.2.53"), QStringLiteral("2001:db8::53")};
        // Clearing Ethernet's IPv4 servers leaves Wi-Fi's DHCP server and Ethernet's IPv6 server,
        // in that order.
        QTest::newRow("an adapter without IPv4 servers")
            << dhcpDns(QStringLiteral("ipv4"), QStringLiteral("Ethernet"))
            << QStringList{QStringLiteral("198.51.100.1"), QStringLiteral("2001:db8::53")};
    }

    void netshChangesWhatTheResolverAsks()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, servers);
        Adapter wifi;
        wifi.guid = QStringLiteral("{0E6F1C2A-3B4D-4E5F-8A9B-0C1D2E3F4A55}");
        wifi.connectionName = QStringLiteral("Wi-Fi");
        wifi.dhcpIpv4Servers = QStringList{QStringLiteral("198.51.100.1")};
        wifi.interfaceIndex = 1;
        RegistryFixture::addAdapter(wifi);
        // This adapter carries a server and an index below Ethernet's, yet no row expects
        // 192.0.2.99. An adapter with this PnP instance id must therefore be skipped.
        Adapter debugger;
        debugger.guid = QStringLiteral("{0E6F1C2A-3B4D-4E5F-8A9B-0C1D2E3F4A66}");
        debugger.connectionName = QStringLiteral("Kernel Debug");
        debugger.pnpInstanceId = QStringLiteral("ROOT\\KDNIC\\0000");
        debugger.ipv4Servers = QStringList{QStringLiteral("192.0.2.99")};
        debugger.interfaceIndex = 2;
        RegistryFixture::addAdapter(debugger);

        // Programs of the namespace have it open through a bind mount: it must stay the same file.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("resolv.conf"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("nameserver 203.0.113.53\n") > 0);
        file.close();
        // The inode is recorded now. If netsh replaced the file instead of rewriting it in place,
        // after.st_ino would differ.
        struct stat before{};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &before), 0);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The variable names the file netsh rewrites. Only the child process sees it, through the
        // environment passed to runProgram.
        environment.insert(QStringLiteral("VELMORA_TESTBED_RESOLV_CONF"), path);

        QCOMPARE(runProgram(QStringLiteral("netsh"), arguments, environment).exitCode, 0);
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        const QString text = QString::fromUtf8(file.readAll());
        QStringList asked;
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1String("nameserver ")))
                asked.append(line.mid(11).trimmed());
        }
        QCOMPARE(asked, servers);
        // Every row must also write a single-second timeout and one attempt.
        QVERIFY(text.contains(QLatin1String("options timeout:1 attempts:1\n")));
        struct stat after{};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &after), 0);
        QCOMPARE(after.st_ino, before.st_ino);
        // The rewritten file must be exactly 512 bytes whichever row ran, although the server
        // lists differ in length.
        QCOMPARE(after.st_size, off_t(512));
    }

    void netshRejectsAndChangesNothing_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("message");
        const QString ethernet = QStringLiteral("Ethernet");
        // An empty failure column leaves the environment untouched. An unknown adapter name draws
        // the path-syntax message rather than an address error.
        QTest::newRow("unknown adapter") << setDns(QStringLiteral("ipv4"), QStringLiteral("Ethernet 9"), QStringLiteral("10.0.0.1")) << ""
                                         << "The filename, directory name, or volume label syntax is incorrect.";
        QTest::newRow("invalid address") << addDns(QStringLiteral("ipv4"), ethernet, QStringLiteral("10.0.0.256"), 1) << "" << "The specified address is not valid";
        // An IPv6 address under the ipv4 family counts as an invalid address, not a syntax error.
        QTest::newRow("ipv6 address for ipv4") << setDns(QStringLiteral("ipv4"), ethernet, QStringLiteral("fd00::1")) << ""
                                               << "The specified address is not valid";
        QTest::newRow("unknown command") << QStringList{QStringLiteral("interface"), QStringLiteral("ipv4"), QStringLiteral("delete"), QStringLiteral("dns")} << ""
                                         << "The following command was not found";
        // Only this row sets the failure variable, to "1". A command that would otherwise succeed
        // must then fail, with a message mentioning elevation.
        QTest::newRow("injected failure") << setDns(QStringLiteral("ipv4"), ethernet, QStringLiteral("10.0.0.1")) << "1" << "elevation";
        // Shapes netsh does not document are refused, so a command that passes here is well-formed.
        const QString syntax = QStringLiteral("The syntax supplied for this command is not valid");
        // QString() passes an empty argument after static, which is refused the same way as
        // leaving the address out.
        QTest::newRow("static with an empty address") << setDns(QStringLiteral("ipv4"), ethernet, QString()) << "" << syntax;
        QTest::newRow("static without an address")
            << QStringList{QStringLiteral("interface"), QStringLiteral("ipv4"), QStringLiteral("set"), QStringLiteral("dns"), QStringLiteral("name="), ethernet,
                           QStringLiteral("static")}
            << "" << syntax;
        QTest::newRow("dhcp with an address") << dhcpDns(QStringLiteral("ipv4"), ethernet) + QStringList{QStringLiteral("10.0.0.1")} << "" << syntax;
        QTest::newRow("unknown source")
            << QStringList{QStringLiteral("interface"), QStringLiteral("ipv4"), QStringLiteral("set"), QStringLiteral("dns"), QStringLiteral("name="), ethernet,
                           QStringLiteral("source=auto")}
            << "" << syntax;
        // replaceInStrings swaps "primary" for "all" in the register position. netshEditsTheList
        // shows "both" is accepted, and this row shows "all" is not.
        QTest::newRow("unknown register") << setDns(QStringLiteral("ipv4"), ethernet, QStringLiteral("10.0.0.1")).replaceInStrings(QStringLiteral("primary"), QStringLiteral("all"))
                                          << "" << syntax;
        QTest::newRow("unknown parameter") << addDns(QStringLiteral("ipv4"), ethernet, QStringLiteral("10.0.0.1"), 1) + QStringList{QStringLiteral("metric=5")} << ""
                                           << syntax;
        // "dnsserver" is one letter short of "dnsservers". It gets the not-found message, not the
        // syntax one.
        QTest::newRow("not a short form netsh knows")
            << QStringList{QStringLiteral("interface"), QStringLiteral("ipv4"), QStringLiteral("set"), QStringLiteral("dnsserver"), QStringLiteral("name="), ethernet,
                           QStringLiteral("source=dhcp")}
            << "" << "The following command was not found";
    }

    void netshRejectsAndChangesNothing()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, failure);
        QFETCH(QString, message);
        QProcessEnvironment processEnvironment = QProcessEnvironment::systemEnvironment();
        if (!failure.isEmpty())
            processEnvironment.insert(QStringLiteral("VELMORA_NETSH_FAIL"), failure);
        // The whole HKLM hive file is read as bytes before the run. Any change netsh makes
        // anywhere in that hive then fails the final compare.
        QFile hive(Registry::hiveFilePath(QStringLiteral("HKLM")));
        QVERIFY(hive.open(QIODevice::ReadOnly));
        const QByteArray before = hive.readAll();
        hive.close();

        const ProgramRun result = runProgram(QStringLiteral("netsh"), arguments, processEnvironment);
        // Every rejection must exit with 1. The message is searched in standard output only.
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(result.output.contains(message), qPrintable(result.output));
        QVERIFY(hive.open(QIODevice::ReadOnly));
        QCOMPARE(hive.readAll(), before);
    }

    void exitCodesAndMessages_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        // The whole ipconfig banner, including its CRLFs and blank lines, must appear as one piece
        // of the output.
        QTest::newRow("ipconfig /flushdns") << "ipconfig" << QStringList{QStringLiteral("/flushdns")} << 0
                                            << "\r\nWindows IP Configuration\r\n\r\nSuccessfully flushed the DNS Resolver Cache.\r\n";
        QTest::newRow("ipconfig /renew") << "ipconfig" << QStringList{QStringLiteral("/renew")} << 1 << "Error: unrecognized";
        QTest::newRow("cmd with another command") << "cmd" << QStringList{QStringLiteral("/C"), QStringLiteral("ping 127.0.0.1")} << 1
                                                  << "'ping' is not recognized as an internal or external command,\r\noperable program or batch file.";
        // driverquery run through cmd needs /V. Without it, the command fails with an ERROR: line.
        QTest::newRow("driverquery without /V") << "cmd" << QStringList{QStringLiteral("/C"), QStringLiteral("driverquery /FO CSV")} << 1 << "ERROR:";
        QTest::newRow("route add") << "route" << QStringList{QStringLiteral("add"), QStringLiteral("10.0.0.0")} << 1 << "ROUTE";
        QTest::newRow("wmic unknown alias") << "wmic" << QStringList{QStringLiteral("bios"), QStringLiteral("get"), QStringLiteral("name")} << 1
                                            << "Alias not found";
        QTest::newRow("wmic unknown property") << "wmic" << QStringList{QStringLiteral("cpu"), QStringLiteral("get"), QStringLiteral("speed")} << 1
                                               << "Invalid GET Expression";
    }

    void exitCodesAndMessages()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        const ProgramRun result = runProgram(program, arguments);
        QCOMPARE(result.exitCode, exitCode);
        // Standard output and standard error are joined, so a row passes whichever stream carries
        // its message. The joined text is printed on failure.
        QVERIFY2((result.output + result.errors).contains(message), qPrintable(result.output + result.errors));
    }

    void wmicListsInstalledAdapterGuids()
    {
        // The where clause "GUID is not null" is passed as a single argument.
        const ProgramRun result = runProgram(QStringLiteral("wmic"), {QStringLiteral("nic"), QStringLiteral("where"), QStringLiteral("GUID is not null"),
                                                       QStringLiteral("get"), QStringLiteral("GUID")});
        QCOMPARE(result.exitCode, 0);
        // Expects the header, then the TAP and Ethernet GUIDs in the order they were added. The
        // uninstalled adapter's GUID must be missing.
        QCOMPARE(outputLines(result.output), (QStringList{QStringLiteral("GUID"), tapGuid, ethernetGuid}));
    }

    void wmicNamesTheProcessor()
    {
        const ProgramRun result = runProgram(QStringLiteral("wmic"), {QStringLiteral("cpu"), QStringLiteral("get"), QStringLiteral("name")});
        QCOMPARE(result.exitCode, 0);
        const QStringList lines = outputLines(result.output);
        // Exactly a Name header and one value line, once blank lines are dropped.
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.first(), QStringLiteral("Name"));
        QVERIFY(!lines.last().isEmpty());
        // Where /proc/cpuinfo has a "model name" line, the reported name must equal its first
        // match with whitespace simplified. Without that field, only non-emptiness is checked.
        QFile cpuInfo(QStringLiteral("/proc/cpuinfo"));
        QVERIFY(cpuInfo.open(QIODevice::ReadOnly));
        const QRegularExpressionMatch model = QRegularExpression(QStringLiteral("^model name\\s*:(.*)$"), QRegularExpression::MultilineOption)
                                                  .match(QString::fromLocal8Bit(cpuInfo.readAll()));
        if (model.hasMatch())
            QCOMPARE(lines.last(), model.captured(1).simplified());
    }

    void wmicListsRunningProgramsByFullName_data()
    {
        QTest::addColumn<QString>("command");
        // The first word, with or without .exe, becomes the program. The /OUTPUT:STDOUT switch and
        // mixed-case PROCESS, GET and caption must all be accepted.
        QTest::newRow("as the client asks") << "wmic.exe /OUTPUT:STDOUT PROCESS get Caption";
        QTest::newRow("other letter case") << "wmic process GET caption";
    }

    void wmicListsRunningProgramsByFullName()
    {
        QFETCH(QString, command);
        // A name past the 15 characters the kernel keeps as the process's short name.
        QTemporaryDir dir;
        const QString longName = QStringLiteral("a-very-long-program-name");
        // Copying the sleep binary under a 24-character name gives a running process whose short
        // name the kernel truncates.
        QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), dir.filePath(longName)));
        // Owner read and execute are enough to start the copy, which runs for 600 seconds unless
        // killed.
        QVERIFY(QFile::setPermissions(dir.filePath(longName), QFile::ReadOwner | QFile::ExeOwner));
        QProcess sleeper;
        sleeper.start(dir.filePath(longName), {QStringLiteral("600")});
        QVERIFY(sleeper.waitForStarted());

        // splitCommand turns each row into words. The first word is the program and the rest are
        // its arguments.
        const QStringList parts = QProcess::splitCommand(command);
        const ProgramRun result = runProgram(parts.first(), parts.mid(1));
        // The sleeper is killed before any check, because a failing QCOMPARE returns from the
        // function at once.
        sleeper.kill();
        sleeper.waitForFinished();

        QCOMPARE(result.exitCode, 0);
        const QStringList lines = outputLines(result.output);
        QCOMPARE(lines.value(0), QStringLiteral("Caption"));
        // The test binary is running while wmic lists processes, so its file name must appear
        // among the captions.
        QVERIFY(lines.contains(QFileInfo(QCoreApplication::applicationFilePath()).fileName()));
        // Found only if the listing reads the full executable name, not the truncated short name.
        QVERIFY(lines.contains(longName));
    }

    void routePrintListsAdaptersAsTheClientParsesThem()
    {
        const ProgramRun result = runProgram(QStringLiteral("route"), {QStringLiteral("print")});
        QCOMPARE(result.exitCode, 0);
        const QStringList lines = result.output.split(QStringLiteral("\r\n"));
        // The loopback line must match exactly, including two leading blanks and its run of dots.
        QVERIFY(lines.contains(QStringLiteral("  1...........................Software Loopback Interface 1")));

        // Pairs, not a map: this machine's own interfaces may share an index with the made-up ones.
        QList<QPair<int, QString>> interfaces;
        for (const QString& line : lines) {
            // Only dotted interface lines are parsed. The loopback line is skipped since it was
            // checked above.
            if (!line.contains(QLatin1String("...")) || line.contains(QLatin1String("Software Loopback Interface")))
                continue;
            bool ok = false;
            // The index is the text before the first "...". The name is whatever follows the first
            // "......", split at that run. Any dotted line that fails to parse fails the test and
            // is printed.
            const int index = line.split(QStringLiteral("...")).first().trimmed().toInt(&ok);
            const QString name = line.split(QStringLiteral("......")).value(1).simplified();
            QVERIFY2(ok && index > 0 && !name.isEmpty(), qPrintable(line));
            interfaces.append({index, name});
        }
        // Index 12 must carry the TAP driver's description, and index 3 the Generic description of
        // the Ethernet adapter.
        QVERIFY(interfaces.contains({12, QStringLiteral("TAP-Windows Adapter V9")}));
        QVERIFY(interfaces.contains({3, RegistryFixture::descriptionOf(Driver::Generic)}));
    }

    void driverqueryListsDeclaredDrivers_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("declared");
        // Each row registers only the drivers in its declared column, so the "none" row leaves no
        // driver to list.
        QTest::newRow("tap and wireguard") << "driverquery /V" << QStringList{QStringLiteral("tap0901"), QStringLiteral("WireGuard")};
        // Checks that both the command name and the /v switch match regardless of letter case.
        QTest::newRow("tap only, lower-case switch") << "DriverQuery /v" << QStringList{QStringLiteral("tap0901")};
        QTest::newRow("none") << "driverquery /V" << QStringList();
    }

    void driverqueryListsDeclaredDrivers()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, declared);
        // Maps each driver's service name to the file name its line must end a word with.
        const QMap<QString, QString> files{{QStringLiteral("tap0901"), QStringLiteral("tap0901.sys")},
                                           {QStringLiteral("WireGuard"), QStringLiteral("wireguard.sys")}};
        if (declared.contains(QStringLiteral("tap0901")))
            RegistryFixture::addDriver(QStringLiteral("tap0901"), QStringLiteral("TAP-Windows Adapter V9"), files.value(QStringLiteral("tap0901")));
        if (declared.contains(QStringLiteral("WireGuard")))
            RegistryFixture::addDriver(QStringLiteral("WireGuard"), QStringLiteral("WireGuard Tunnel Driver"), files.value(QStringLiteral("WireGuard")));
        // A service that is no driver; the adapters already left Tcpip and Tcpip6 under Services.
        Registry(QString::fromLatin1(RegistryFixture::servicesKey) + QStringLiteral("\\Dnscache")).setValue(QStringLiteral("Type"), 32);

        const ProgramRun result = runProgram(QStringLiteral("cmd"), {QStringLiteral("/C"), command});
        QCOMPARE(result.exitCode, 0);
        const QStringList lines = result.output.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        // A Type 32 service, or any listed adapter entry, would add a line and break this count.
        QCOMPARE(lines.size(), 2 + declared.size()); // header and rule, then one line per driver
        // For each known driver, some line must contain its name and a word ending in its file
        // name. found must be true exactly when the row declared the driver, so an undeclared
        // driver showing up fails as well.
        for (auto driver = files.cbegin(); driver != files.cend(); ++driver) {
            bool found = false;
            for (const QString& line : lines) {
                const QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
                found = found
                    || (line.contains(driver.key()) && std::any_of(parts.cbegin(), parts.cend(), [&](const QString& part) { return part.endsWith(driver.value()); }));
            }
            QCOMPARE(found, declared.contains(driver.key()));
        }
    }

    void logsEachInvocation()
    {
        QTemporaryDir dir;
        QProcessEnvironment processEnvironment = QProcessEnvironment::systemEnvironment();
        // The log variable points at a file in the temporary directory. Only child processes given
        // this environment write to it.
        processEnvironment.insert(QStringLiteral("VELMORA_WINSTANDIN_LOG"), dir.filePath(QStringLiteral("commands.log")));
        // Exit codes are ignored here. Only what reaches the log is checked.
        runProgram(QStringLiteral("ipconfig"), {QStringLiteral("/flushdns")}, processEnvironment);
        runProgram(QStringLiteral("netsh"), dhcpDns(QStringLiteral("ipv4"), QStringLiteral("Local Area Connection 2")), processEnvironment);

        QFile log(dir.filePath(QStringLiteral("commands.log")));
        QVERIFY(log.open(QIODevice::ReadOnly));
        // Expects one line per call, in call order, with program and arguments joined by spaces.
        // The argument holding blanks is quoted, so "name=" and the adapter name appear as two
        // separate words.
        QCOMPARE(QString::fromUtf8(log.readAll()),
                 QStringLiteral("ipconfig /flushdns\n"
                                "netsh interface ipv4 set dnsservers name= \"Local Area Connection 2\" source=dhcp\n"));
    }
};

// Creates a QCoreApplication rather than a GUI application and runs every slot of TestWinStandIn.
QTEST_GUILESS_MAIN(TestWinStandIn)
#include "tst_winstandin.moc"
