/*
 * Runs the real killswitch program inside a pair of network namespaces and uses ping to check
 * which peers the client namespace can still reach. initTestCase joins the namespaces with a veth
 * pair, gives both ends IPv4 and IPv6 addresses, and waits until every peer answers. A missing
 * precondition is stored in skipReason, and the namespace slots then skip instead of failing. The
 * traffic rows run in table order against the same namespace, so each row's rules replace the
 * previous row's. networkToolLogs needs no namespace and does not skip.
 */
#include "base/application_paths.h"
#include "program_run.h"
#include "test_environment.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

#include <unistd.h>

namespace {

// The program paths come from a compile-time macro, so the test runs the built binaries rather
// than ones found on PATH.
const QString killswitch = QStringLiteral(VELMORA_APP_DIR "/killswitch");
const QString networkTool = QStringLiteral(VELMORA_APP_DIR "/network-tool");
// Namespaces of this test: "vlm-ks<pid>-c" runs the kill switch, "vlm-ks<pid>-n" is its network.
const QString namespacePrefix = QStringLiteral("vlm-ks");

// The addresses of the network namespace's end: a private peer and a public peer, each in a subnet
// of the client's, the server that the kill switch is told to allow, and IPv6 counterparts.
const QString privatePeer = QStringLiteral("10.250.0.2");
const QString publicPeer = QStringLiteral("198.51.100.2");
const QString server = QStringLiteral("198.51.100.3");
const QString privatePeer6 = QStringLiteral("fd00:250::2");
const QString server6 = QStringLiteral("fd00:250::3");

// Root's tools may be missing from a test's PATH.
QString toolPath(const QString& name)
{
    // Looks in the usual sbin folders only when PATH has no match. The result is empty when
    // neither place has the tool.
    const QString found = QStandardPaths::findExecutable(name);
    return found.isEmpty() ? QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")}) : found;
}

bool ip(const QStringList& arguments)
{
    // Returns true only on exit code 0. Otherwise it logs the command and its error output, so a
    // failed QVERIFY can be traced.
    const ProgramRun result = runProgram(toolPath(QStringLiteral("ip")), arguments);
    if (result.exitCode != 0)
        qWarning().noquote() << "ip" << arguments.join(QLatin1Char(' ')) << "failed:" << result.errors;
    return result.exitCode == 0;
}

QString missingTool()
{
    // Returns the first of the three tools that cannot be found, or an empty string when all are
    // present.
    for (const QString& tool : {QStringLiteral("ip"), QStringLiteral("nft"), QStringLiteral("ping")}) {
        if (toolPath(tool).isEmpty())
            return tool;
    }
    return QString();
}

} // namespace

class TestKillSwitch : public QObject
{
    Q_OBJECT

    TestEnvironment environment;
    QString skipReason;
    // The pid in the names keeps parallel test processes apart and lets removeLeftovers tell which
    // namespaces are stale.
    const QString client = namespacePrefix + QString::number(::getpid()) + QStringLiteral("-c");
    const QString network = namespacePrefix + QString::number(::getpid()) + QStringLiteral("-n");

    ProgramRun inClient(const QStringList& arguments) const
    {
        // Runs a command inside the client namespace, where the kill switch's rules take effect.
        return runProgram(toolPath(QStringLiteral("ip")), QStringList{QStringLiteral("netns"), QStringLiteral("exec"), client} + arguments);
    }

    bool reachable(const QString& address) const
    {
        // Sends one echo request with a one-second timeout. Exit code 0 means an answer came back.
        return inClient({toolPath(QStringLiteral("ping")), QStringLiteral("-c1"), QStringLiteral("-W1"), address}).exitCode == 0;
    }

    bool tableInstalled() const
    {
        // The kill switch counts as active when its table's name shows up in the client
        // namespace's table list.
        return inClient({toolPath(QStringLiteral("nft")), QStringLiteral("list"), QStringLiteral("tables")}).output.contains(QStringLiteral("velmora_killswitch"));
    }

    // Namespaces of earlier runs whose test process is gone.
    static void removeLeftovers()
    {
        // Matches list lines that start with the prefix, a pid and -c or -n. Capture 1 is the
        // whole name and capture 2 the pid. For a name with pid 4242, a missing /proc/4242 means
        // that process is gone, so its namespace is deleted. Names with this process's own pid are
        // also deleted, because this run has not created its own yet.
        const QRegularExpression ours(QStringLiteral("^(%1(\\d+)-[cn])\\b").arg(namespacePrefix), QRegularExpression::MultilineOption);
        auto matches = ours.globalMatch(runProgram(toolPath(QStringLiteral("ip")), {QStringLiteral("netns"), QStringLiteral("list")}).output);
        while (matches.hasNext()) {
            const QRegularExpressionMatch match = matches.next();
            if (!QFile::exists(QStringLiteral("/proc/") + match.captured(2)) || match.captured(2).toLongLong() == ::getpid())
                ip({QStringLiteral("netns"), QStringLiteral("del"), match.captured(1)});
        }
    }

    void removeNamespaces() const
    {
        for (const QString& name : {client, network})
            ip({QStringLiteral("netns"), QStringLiteral("del"), name});
    }

private slots:
    void initTestCase()
    {
        // Namespaces and nftables need root. Without it, every namespace slot skips.
        if (::geteuid() != 0) {
            skipReason = QStringLiteral("network namespaces and nftables need root");
            return;
        }
        if (!missingTool().isEmpty()) {
            skipReason = QStringLiteral("'%1' is not installed").arg(missingTool());
            return;
        }
        removeLeftovers();
        // If the first namespace cannot be added, the environment is taken to lack namespace
        // support and the slots skip. Any failure after that point is a real failure.
        if (!ip({QStringLiteral("netns"), QStringLiteral("add"), client})) {
            skipReason = QStringLiteral("cannot create network namespaces here");
            return;
        }
        QVERIFY(ip({QStringLiteral("netns"), QStringLiteral("add"), network}));
        // Both ends are created inside the namespaces: the machine's own links stay untouched.
        const QString clientEnd = QStringLiteral("vks%1c").arg(::getpid());
        const QString networkEnd = QStringLiteral("vks%1n").arg(::getpid());
        // Creates the veth pair with each end placed directly in its own namespace.
        QVERIFY(ip({"link", "add", clientEnd, "netns", client, "type", "veth", "peer", "name", networkEnd, "netns", network}));
        // nodad skips duplicate address detection, so the IPv6 addresses can be used at once. The
        // client holds the .1 address of each subnet.
        const QList<QStringList> setup = {
            {"-n", client, "link", "set", "lo", "up"},
            {"-n", client, "link", "set", clientEnd, "up"},
            {"-n", client, "addr", "add", "10.250.0.1/24", "dev", clientEnd},
            {"-n", client, "addr", "add", "198.51.100.1/24", "dev", clientEnd},
            {"-n", client, "addr", "add", "fd00:250::1/64", "dev", clientEnd, "nodad"},
            {"-n", network, "link", "set", "lo", "up"},
            {"-n", network, "link", "set", networkEnd, "up"},
            {"-n", network, "addr", "add", privatePeer + "/24", "dev", networkEnd},
            {"-n", network, "addr", "add", publicPeer + "/24", "dev", networkEnd},
            {"-n", network, "addr", "add", server + "/24", "dev", networkEnd},
            {"-n", network, "addr", "add", privatePeer6 + "/64", "dev", networkEnd, "nodad"},
            {"-n", network, "addr", "add", server6 + "/64", "dev", networkEnd, "nodad"},
        };
        // The first failing setup command stops initTestCase, which fails the whole run.
        for (const QStringList& arguments : setup)
            QVERIFY(ip(arguments));
        // Links come up and IPv6 neighbours resolve on their own time.
        for (const QString& address : {privatePeer, publicPeer, server, privatePeer6, server6})
            QTRY_VERIFY_WITH_TIMEOUT(reachable(address), 15000);
    }

    void cleanupTestCase()
    {
        // The namespaces exist only when setup got past the skip checks.
        if (skipReason.isEmpty())
            removeNamespaces();
    }

    void traffic_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("passes");

        // The arguments are an action, a scope word, the server address and a mode that is either
        // empty or local.
        const QStringList disable{"disable", "all"};
        const QStringList strict{"enable", "all", server, ""};
        const QStringList local{"enable", "all", server, "local"};
        const QStringList strict6{"enable", "all", server6, ""};

        // Rows depend on their order. The first expects no table before any enable, each enable
        // replaces the previous rules, and the last row removes them again.
        QTest::newRow("disabled without a table") << disable << publicPeer << true;
        QTest::newRow("server passes") << strict << server << true;
        QTest::newRow("private peer dropped") << strict << privatePeer << false;
        QTest::newRow("public peer dropped") << strict << publicPeer << false;
        QTest::newRow("loopback passes") << strict << "127.0.0.1" << true;
        // The local mode lets private-range peers through but still drops the public peer.
        QTest::newRow("local: private peer passes") << local << privatePeer << true;
        QTest::newRow("local: public peer dropped") << local << publicPeer << false;
        QTest::newRow("local: IPv6 private peer passes") << local << privatePeer6 << true;
        QTest::newRow("IPv6 server passes") << strict6 << server6 << true;
        QTest::newRow("IPv6 server: IPv6 peer dropped") << strict6 << privatePeer6 << false;
        // This row comes right after local rows, so passing it shows that a re-enable without
        // local drops what the previous rules allowed.
        QTest::newRow("re-enabled: local rules gone") << strict6 << privatePeer << false;
        // When an IPv6 server is allowed, even the IPv4 server is dropped, so only the given
        // address is let through.
        QTest::newRow("IPv6 server: IPv4 server dropped") << strict6 << server << false;
        QTest::newRow("disabled again") << disable << publicPeer << true;
    }

    void traffic()
    {
        if (!skipReason.isEmpty())
            QSKIP(qPrintable(skipReason));
        QFETCH(QStringList, arguments);
        QFETCH(QString, target);
        QFETCH(bool, passes);

        // Every run must exit 0, print something on standard output and leave the table present
        // exactly when the action was enable.
        const ProgramRun result = inClient(QStringList{killswitch} + arguments);
        QVERIFY2(result.exitCode == 0, qPrintable(result.errors));
        QVERIFY(!result.output.trimmed().isEmpty());
        QCOMPARE(tableInstalled(), arguments.first() == QLatin1String("enable"));
        QCOMPARE(reachable(target), passes);
    }

    void badArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");

        QTest::newRow("none") << QStringList{};
        QTest::newRow("enable alone") << QStringList{"enable"};
        QTest::newRow("no server") << QStringList{"enable", "all"};
        QTest::newRow("host name") << QStringList{"enable", "all", "vpn.example.test", ""};
        QTest::newRow("unknown mode") << QStringList{"enable", "all", server, "remote"};
        QTest::newRow("extra argument") << QStringList{"enable", "all", server, "", "x"};
        QTest::newRow("disable alone") << QStringList{"disable"};
        QTest::newRow("unknown action") << QStringList{"toggle", "all"};
    }

    void badArguments()
    {
        if (!skipReason.isEmpty())
            QSKIP(qPrintable(skipReason));
        QFETCH(QStringList, arguments);

        // Starts each row from a state with no table, so the final check shows that a rejected
        // call installs nothing.
        QCOMPARE(inClient({killswitch, QStringLiteral("disable"), QStringLiteral("all")}).exitCode, 0);
        const ProgramRun result = inClient(QStringList{killswitch} + arguments);
        // Bad input must exit nonzero and give a message on standard error.
        QVERIFY(result.exitCode != 0);
        QVERIFY(!result.errors.trimmed().isEmpty());
        QVERIFY(!tableInstalled());
    }

    void networkToolLogs()
    {
        const QStringList arguments{"add", "route", ""};
        // Runs in this process's own namespace with no root checks. The empty third argument
        // checks that empty arguments survive into the log.
        QCOMPARE(runProgram(networkTool, arguments).exitCode, 0);
        QFile log(ApplicationPaths::dataPath() + QStringLiteral("/network-tool.log"));
        QVERIFY(log.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines = QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Expects exactly one log line, ending in a tab and each argument quoted, with the empty
        // one as a bare pair of quotes.
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().endsWith(QStringLiteral("\t\"add\" \"route\" \"\"")), qPrintable(lines.first()));
    }
};

QTEST_GUILESS_MAIN(TestKillSwitch)
#include "tst_killswitch.moc"
