// The dns program as a real process, with the Windows command stand-ins on PATH.
#include "adapters/dns_manager.h"
#include "base/application_paths.h"
#include "dns_fixture.h"
#include "platform/registry.h"
#include "program_run.h"
#include "test_environment.h"
#include "test_files.h"

#include <QtTest>

#include <csignal>

namespace {

// The tests start the built dns program as a separate process from the directory the build passes
// in through VELMORA_APP_DIR, so every check goes through its command line, exit code and output.
const QString dnsProgram = QStringLiteral(VELMORA_APP_DIR "/dns");
// Both tunnel addresses appear verbatim in the expected "Switch to VPN DNS" line, so changing
// either one also changes the output the test looks for.
const QString tunnelIpv4 = QStringLiteral("172.16.0.1");
const QString tunnelIpv6 = QStringLiteral("fd00:dead:beef:cafe::1");

// Reads one adapter's stored server list from the fixture registry, where true selects the IPv4
// list and false the IPv6 list.
QString nameServer(const QString& id, bool ipv4)
{
    return RegistryFixture::nameServer(id, ipv4);
}

// Every adapter's two values, to compare before and after.
QStringList snapshot()
{
    // Four adapters, each giving its IPv4 then its IPv6 value, make an eight-entry list; comparing
    // two snapshots checks every value in its place, including the debugger adapter that the vpn
    // run must leave alone.
    QStringList values;
    for (const QString& id : {DnsFixture::ethernet, DnsFixture::tap, DnsFixture::wifi, DnsFixture::debugger})
        values << nameServer(id, true) << nameServer(id, false);
    return values;
}

} // namespace

class TestDnsProgram : public QObject
{
    Q_OBJECT

    TestEnvironment environment;
    QString standInLog;

    // Starts from this process's environment, which already carries the log variable set in
    // initTestCase(); keys in extra replace values of the same name for this one run only.
    ProgramRun dns(const QStringList& arguments, const QProcessEnvironment& extra = QProcessEnvironment())
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString& key : extra.keys())
            environment.insert(key, extra.value(key));
        return runProgram(dnsProgram, arguments, environment);
    }

    // A fresh DnsManager reads the adapters as they are now, so a caller that needs the user's
    // entries must call this before any vpn run rewrites the registry.
    QStringList userEntries()
    {
        DnsManager manager;
        manager.loadConnections();
        return manager.userDnsEntries();
    }

    // These are the entries a vpn run receives, pairing each adapter the manager loads with the
    // two tunnel addresses.
    QStringList vpnEntries()
    {
        DnsManager manager;
        manager.loadConnections();
        return manager.vpnDnsEntries(DnsSettings(tunnelIpv4), DnsSettings(tunnelIpv6));
    }

    // Keeps only the log lines that start with "netsh ", in the order they were written, and drops
    // blank lines so a trailing newline adds no entry.
    QStringList netshRuns() const
    {
        return QString::fromUtf8(fileContents(standInLog)).split(QLatin1Char('\n'), Qt::SkipEmptyParts).filter(QRegularExpression(QStringLiteral("^netsh ")));
    }

private slots:
    void initTestCase()
    {
        // qputenv must run before any dns() call, because every child takes its environment from
        // this process.
        standInLog = environment.root() + QStringLiteral("/standin.log");
        qputenv("VELMORA_WINSTANDIN_LOG", standInLog.toUtf8());
    }

    void init()
    {
        // The order matters: the registry is cleared before the adapters are added again, and the
        // state file and command log are removed, so no test sees saved servers or netsh lines
        // from an earlier one.
        environment.clearRegistry();
        DnsFixture::addAdapters();
        QFile::remove(ApplicationPaths::dnsDataFilePath());
        QFile::remove(standInLog);
    }

    void vpnThenUserRestoresEverything()
    {
        // Both lists are captured before the vpn run, because after it the registry holds only
        // tunnel addresses.
        const QStringList before = snapshot();
        const QStringList user = userEntries();
        const ProgramRun vpn = dns(QStringList{QStringLiteral("vpn")} + vpnEntries());
        QCOMPARE(vpn.exitCode, 0);
        // The three regular adapters take the tunnel pair, while the debugger adapter keeps its
        // own IPv4 server.
        for (const QString& id : {DnsFixture::ethernet, DnsFixture::tap, DnsFixture::wifi}) {
            QCOMPARE(nameServer(id, true), tunnelIpv4);
            QCOMPARE(nameServer(id, false), tunnelIpv6);
        }
        QCOMPARE(nameServer(DnsFixture::debugger, true), QStringLiteral("192.0.2.99"));
        QVERIFY(vpn.output.contains(QStringLiteral("Dns: Switch to VPN DNS: '172.16.0.1', 'fd00:dead:beef:cafe::1'")));
        QVERIFY(QFile::exists(ApplicationPaths::dnsDataFilePath()));

        // The user run gets the entries captured before the vpn run, and afterwards all eight
        // values match again and the state file no longer has a VpnDns group.
        const ProgramRun back = dns(QStringList{QStringLiteral("user")} + user);
        QCOMPARE(back.exitCode, 0);
        QCOMPARE(snapshot(), before);
        QSettings state(ApplicationPaths::dnsDataFilePath(), QSettings::IniFormat);
        QVERIFY(!state.childGroups().contains(QStringLiteral("VpnDns")));
        // The program's own log holds what it printed.
        QVERIFY(QString::fromUtf8(fileContents(ApplicationPaths::dataPath() + QStringLiteral("/dns.log"))).contains(QStringLiteral("Dns: Switch to user DNS")));
    }

    void vpnThenResetRestoresThroughTheStateFile()
    {
        const QStringList before = snapshot();
        QCOMPARE(dns(QStringList{QStringLiteral("vpn")} + vpnEntries()).exitCode, 0);
        // Reset is given an entry but is expected to restore from what the vpn run saved, so the
        // snapshot must equal the one taken before the vpn run.
        const ProgramRun reset = dns({QStringLiteral("reset"), QStringLiteral("ignored@1.2.3.4")});
        QCOMPARE(reset.exitCode, 0);
        QVERIFY(reset.output.contains(QStringLiteral("Dns: Initialized with 'Reset' mode")));
        QCOMPARE(snapshot(), before);
    }

    void secondVpnRunKeepsTheSavedUserServers()
    {
        // The second vpn run finds tunnel addresses already in the registry; the final reset still
        // yielding the first snapshot shows that the user servers saved by the first run were
        // kept.
        const QStringList before = snapshot();
        QCOMPARE(dns(QStringList{QStringLiteral("vpn")} + vpnEntries()).exitCode, 0);
        QCOMPARE(dns(QStringList{QStringLiteral("vpn")} + vpnEntries()).exitCode, 0);
        QCOMPARE(dns({QStringLiteral("reset")}).exitCode, 0);
        QCOMPARE(snapshot(), before);
    }

    // Adapters that cannot be read (IPv4 and IPv6 lists that do not match) make the run fail
    // without touching what an earlier run saved: the reset afterwards still finds the user's servers.
    void unreadableAdaptersKeepTheSavedState_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::newRow("vpn") << "vpn";
        QTest::newRow("user") << "user";
        QTest::newRow("reset") << "reset";
    }

    void unreadableAdaptersKeepTheSavedState()
    {
        // Each row first runs vpn so that a state file with UserDns exists, and then runs the
        // given mode against an adapter that cannot be read.
        QFETCH(QString, mode);
        const QStringList before = snapshot();
        const QStringList user = userEntries();
        const QStringList vpn = vpnEntries();
        QCOMPARE(dns(QStringList{QStringLiteral("vpn")} + vpn).exitCode, 0);
        const QByteArray saved = fileContents(ApplicationPaths::dnsDataFilePath());
        QVERIFY(saved.contains("UserDns"));
        // Deleting Wi-Fi's whole IPv6 interface key leaves its IPv4 list without a matching IPv6
        // list; its old value is kept so it can be written back later.
        const QString wifiIpv6 = QString::fromLatin1(RegistryFixture::ipv6InterfacesKey) + QLatin1Char('\\') + DnsFixture::wifi;
        const QString wifiServers = nameServer(DnsFixture::wifi, false);
        QVERIFY(Registry(wifiIpv6).removeKey());

        // vpn gets the tunnel entries, user gets the entries captured earlier and reset gets none.
        const ProgramRun run = dns(QStringList{mode} + (mode == QLatin1String("vpn") ? vpn : mode == QLatin1String("user") ? user : QStringList()));
        // A main() result of -1 arrives as 255 because a process exit status keeps only its low
        // eight bits.
        QCOMPARE(run.exitCode, 255); // -1
        QVERIFY(run.output.contains(QStringLiteral("Dns: No adapters could be read, nothing changed")));
        // The state file must be byte for byte what the first vpn run wrote.
        QCOMPARE(fileContents(ApplicationPaths::dnsDataFilePath()), saved);

        // With the key restored, the reset must still reach the original values from the untouched
        // state file.
        Registry(wifiIpv6).setValue(QStringLiteral("NameServer"), wifiServers);
        QCOMPARE(dns({QStringLiteral("reset")}).exitCode, 0);
        QCOMPARE(snapshot(), before);
    }

    void resetWithoutStateFileClearsOnlyTheTunnelServers()
    {
        // init() removed the state file, so reset has no saved servers; Wi-Fi and tap are both
        // given the tunnel IPv4 address beforehand.
        const QString ipv4 = QString::fromLatin1(RegistryFixture::ipv4InterfacesKey) + QLatin1Char('\\');
        Registry(ipv4 + DnsFixture::wifi).setValue(QStringLiteral("NameServer"), tunnelIpv4);
        Registry(ipv4 + DnsFixture::tap).setValue(QStringLiteral("NameServer"), tunnelIpv4);
        const ProgramRun reset = dns({QStringLiteral("reset")});
        QCOMPARE(reset.exitCode, 0);
        QVERIFY(reset.output.contains(QStringLiteral("Dns: DNS data file doesn't exist, resetting to default values")));
        QVERIFY(reset.output.contains(QStringLiteral("Dns: Clear DNS entries for IPv4 on 'Wi-Fi'")));
        // After the reset Wi-Fi is empty, tap still holds the tunnel address and Ethernet keeps
        // its own pair.
        QCOMPARE(nameServer(DnsFixture::wifi, true), QString());
        QCOMPARE(nameServer(DnsFixture::tap, true), tunnelIpv4);
        QCOMPARE(nameServer(DnsFixture::ethernet, true), QStringLiteral("192.0.2.1,192.0.2.2"));
    }

    void netshCommands()
    {
        const QString three = DnsFixture::wifi + QStringLiteral("@192.0.2.7,192.0.2.8,192.0.2.9");
        const ProgramRun run = dns({QStringLiteral("user"), three});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(nameServer(DnsFixture::wifi, true), QStringLiteral("192.0.2.7,192.0.2.8,192.0.2.9"));
        const QStringList netsh = netshRuns();
        // An exact comparison also proves that no other adapter caused a netsh call.
        QCOMPARE(netsh, (QStringList{QStringLiteral("netsh interface ipv4 set dns name= Wi-Fi static 192.0.2.7 primary validate=no"),
                                     QStringLiteral("netsh interface ipv4 add dns name= Wi-Fi 192.0.2.8 index=2"),
                                     QStringLiteral("netsh interface ipv4 add dns name= Wi-Fi 192.0.2.9 index=3")}));
        // Everything else already had its servers.
        QVERIFY(run.output.contains(QStringLiteral("name: 'Ethernet' (192.0.2.1,192.0.2.2) -> (192.0.2.1,192.0.2.2), skipped")));
        // Both flush lines are expected in the output of the user run.
        QVERIFY(run.output.contains(QStringLiteral("DnsManager: Flush DNS (failback)")));
        QVERIFY(run.output.contains(QStringLiteral("DnsManager: Flush DNS process finished with status 'true'")));
    }

    // An adapter whose own list is empty goes back to DHCP in the form netsh documents (the
    // stand-in refuses an empty static address, as netsh does).
    void emptyUserListGoesBackToDhcp()
    {
        const QString ipv4 = QString::fromLatin1(RegistryFixture::ipv4InterfacesKey) + QLatin1Char('\\');
        // Wi-Fi starts with the tunnel address so that the user run has a real change to make.
        Registry(ipv4 + DnsFixture::wifi).setValue(QStringLiteral("NameServer"), tunnelIpv4);
        // "Wi-Fi@" with nothing after the at sign gives Wi-Fi an empty server list.
        const ProgramRun run = dns({QStringLiteral("user"), DnsFixture::wifi + QLatin1Char('@')});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(nameServer(DnsFixture::wifi, true), QString());
        QVERIFY(netshRuns().contains(QStringLiteral("netsh interface ipv4 set dnsservers name= Wi-Fi source=dhcp")));
        QVERIFY(run.output.contains(QStringLiteral("name: 'Wi-Fi' (172.16.0.1) -> (), status: 'true'")));
    }

    void adapterNameWithBlanksIsOneArgument()
    {
        // The tap adapter's name contains blanks and must reach netsh quoted as one argument; the
        // trailing comma in the entry does not end up in the stored list, which equals tunnelIpv4.
        QCOMPARE(dns({QStringLiteral("vpn"), DnsFixture::tap + QStringLiteral("@172.16.0.1,")}).exitCode, 0);
        QCOMPARE(nameServer(DnsFixture::tap, true), tunnelIpv4);
        QVERIFY(netshRuns().contains(QStringLiteral("netsh interface ipv4 set dns name= \"Local Area Connection 2\" static 172.16.0.1 primary validate=no")));
    }

    void failingNetshDoesNotChangeTheExitCode()
    {
        QProcessEnvironment failing;
        // Only this run gets VELMORA_NETSH_FAIL, through dns()'s extra environment.
        failing.insert(QStringLiteral("VELMORA_NETSH_FAIL"), QStringLiteral("1"));
        const ProgramRun run = dns({QStringLiteral("user"), DnsFixture::wifi + QStringLiteral("@192.0.2.7")}, failing);
        // A failed netsh call is reported as status 'false' in the output, the exit code stays 0
        // and Wi-Fi keeps its empty list.
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.output.contains(QStringLiteral("DnsManager: Subprocess (interface ipv4 set dns name= Wi-Fi static 192.0.2.7 primary validate=no) finished with status: 'false'")));
        QVERIFY(run.output.contains(QStringLiteral("name: 'Wi-Fi' () -> (192.0.2.7), status: 'false'")));
        QCOMPARE(nameServer(DnsFixture::wifi, true), QString());
    }

    void invalidCommandLines_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("nothing") << QStringList();
        // "VPN" in upper case is expected to be rejected like any unknown mode.
        QTest::newRow("unknown mode") << QStringList{"VPN", "x@1.2.3.4"};
        QTest::newRow("vpn without entries") << QStringList{"vpn"};
        QTest::newRow("user without entries") << QStringList{"user"};
    }

    void invalidCommandLines()
    {
        QFETCH(QStringList, arguments);
        const QStringList before = snapshot();
        const ProgramRun run = dns(arguments);
        QCOMPARE(run.exitCode, 255); // -1
        // The message must appear exactly once, no state file may be created and no adapter value
        // may change.
        QCOMPARE(run.output.count(QStringLiteral("Dns: Invalid command line arguments")), 1);
        QVERIFY(!QFile::exists(ApplicationPaths::dnsDataFilePath()));
        QCOMPARE(snapshot(), before);
    }

    void killedDuringVpnRun_data()
    {
        QTest::addColumn<QString>("restore");
        // stallAt is the number of the netsh call that hangs: 1 hangs before any adapter is
        // written, 2 lets the first adapter be rewritten first.
        QTest::addColumn<int>("stallAt");
        QTest::newRow("user after the first adapter") << "user" << 2;
        QTest::newRow("reset after the first adapter") << "reset" << 2;
        QTest::newRow("reset before any adapter") << "reset" << 1;
    }

    // The service's dns run dies while it rewrites the adapters (a netsh call that never ends,
    // then SIGKILL): the next run still brings every adapter back to the user's servers.
    void killedDuringVpnRun()
    {
        QFETCH(QString, restore);
        QFETCH(int, stallAt);
        const QStringList before = snapshot();
        const QStringList user = userEntries();
        QTemporaryDir stall;
        QVERIFY(stall.isValid());
        QFile script(stall.path() + QStringLiteral("/netsh"));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\n"
                                 "n=$(cat \"$STALL_DIR/count\" 2>/dev/null || echo 0); n=$((n + 1)); echo $n >\"$STALL_DIR/count\"\n"
                                 "if [ \"$n\" -ge \"$STALL_AT\" ]; then echo $$ >\"$STALL_DIR/stalled\"; exec sleep 120; fi\n"
                                 "exec \"$REAL_NETSH\" \"$@\"\n")
                         .toUtf8());
        script.close();
        // The script needs the owner execute bit before it can be found and run through PATH.
        QVERIFY(QFile::setPermissions(stall.path() + QStringLiteral("/netsh"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Putting the temporary directory first in PATH makes this script the netsh that dns
        // finds.
        environment.insert(QStringLiteral("PATH"), stall.path() + QLatin1Char(':') + environment.value(QStringLiteral("PATH")));
        environment.insert(QStringLiteral("STALL_DIR"), stall.path());
        environment.insert(QStringLiteral("STALL_AT"), QString::number(stallAt));
        environment.insert(QStringLiteral("REAL_NETSH"), TestEnvironment::winStandInDir() + QStringLiteral("/netsh"));
        // A plain QProcess is used here because the run has to be killed partway through, which
        // runProgram does not allow.
        QProcess vpn;
        vpn.setProcessEnvironment(environment);
        vpn.setProcessChannelMode(QProcess::MergedChannels);
        vpn.start(dnsProgram, QStringList{QStringLiteral("vpn")} + vpnEntries());
        QVERIFY(vpn.waitForStarted());
        const QString stalled = stall.path() + QStringLiteral("/stalled");
        // A non-empty pid file means the script has reached its sleep; the wait gives up after 20
        // seconds.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(stalled) && !fileContents(stalled).trimmed().isEmpty(), 20000);
        // Killing dns does not end the sleeping script, so that process is killed by the pid it
        // wrote.
        vpn.kill();
        QVERIFY(vpn.waitForFinished());
        ::kill(pid_t(fileContents(stalled).trimmed().toLongLong()), SIGKILL);
        // Halfway: the first adapter already carries the tunnel's servers.
        if (stallAt > 1)
            QVERIFY(snapshot().contains(tunnelIpv4));

        // The restoring run, user with the entries saved at the start or reset with none, must
        // bring all eight values back from the half-finished state.
        const ProgramRun back = dns(QStringList{restore} + (restore == QLatin1String("user") ? user : QStringList()));
        QCOMPARE(back.exitCode, 0);
        QCOMPARE(snapshot(), before);
    }

    void badEntriesChangeNothingElse()
    {
        const QStringList before = snapshot();
        // None of these three entries is a well-formed entry for a fixture adapter, yet the run
        // must still exit with 0 and change no value.
        const ProgramRun run = dns({QStringLiteral("user"), QStringLiteral("no-at-sign"), QStringLiteral("{00000000-0000-0000-0000-000000000000}@192.0.2.50"),
                                    QStringLiteral("garbage@@@")});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(snapshot(), before);
    }
};

// The tests need an event loop for QProcess and QTRY_VERIFY_WITH_TIMEOUT, but no GUI.
QTEST_GUILESS_MAIN(TestDnsProgram)
#include "tst_dns_program.moc"
