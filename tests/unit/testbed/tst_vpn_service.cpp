/*
 * Drives the vpn-service program end to end: each test function launches a fresh service against a
 * temporary folder of small shell scripts and links, connects to it over a local WebSocket, sends
 * text commands and checks the text frames it answers with. Frames are stored in arrival order and
 * scanned with regular expressions for started, finished and output events, while the pids of
 * successful starts are collected separately. The test process becomes a child subreaper so that
 * programs left behind by a killed service reparent to it, and cleanup kills the service and then
 * kills and reaps every remaining child.
 */
#include "base/application_paths.h"
#include "test_environment.h"
#include "test_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebSocket>
#include <QtTest>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The service is started with --app-dir pointing at the temporary script folder, and the refused
// cases expect programs outside that folder to be rejected.
const QString serviceProgram = QStringLiteral(VELMORA_APP_DIR "/vpn-service");
const QUrl serviceAddress(QStringLiteral("ws://127.0.0.1:6457"));

// Result of searching the frames for one event; when no frame matched, found stays false and pid
// and code stay -1.
struct Event
{
    bool found = false;
    qint64 pid = -1;
    int code = -1;
};

// Wraps every token in double quotes and joins them with single blanks, e.g. {"/d/echoer", "two
// words", ""} becomes start: "/d/echoer" "two words" "". Tokens are not escaped.
QString quotedCommand(const QStringList& tokens)
{
    QStringList quoted;
    for (const QString& token : tokens)
        quoted.append(QLatin1Char('"') + token + QLatin1Char('"'));
    return QStringLiteral("start: ") + quoted.join(QLatin1Char(' '));
}

// Running, and not merely a zombie nobody reaped yet.
bool processAlive(qint64 pid)
{
    // /proc/<pid>/stat reads pid (comm) state ...; the state letter sits two characters after the
    // last closing parenthesis, searched from the end because the command name may itself contain
    // parentheses. An unreadable file means the process is gone, and states Z and X count as not
    // alive.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    const int end = text.lastIndexOf(')');
    return end > 0 && end + 2 < text.size() && text.at(end + 2) != 'Z' && text.at(end + 2) != 'X';
}

qint64 parentOf(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    // After ") " the fields are state, then parent pid, so index 1 is the parent, e.g. "42 (sh) S
    // 17 ..." gives 17; -1 when the file cannot be read or is too short.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() : -1;
}

// Kills what the killed service left to us (we are their subreaper), grandchildren included.
void reapOrphans()
{
    // Rescans until no child is left, because killing one child reparents its own children to this
    // process and they only show up in the next pass. waitpid after each SIGKILL removes the
    // zombie, which would otherwise still list this process as parent and keep the loop going.
    for (;;) {
        QList<pid_t> children;
        const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString& entry : entries) {
            bool number = false;
            const qint64 pid = entry.toLongLong(&number);
            if (number && parentOf(pid) == ::getpid())
                children.append(pid_t(pid));
        }
        if (children.isEmpty())
            return;
        for (const pid_t pid : qAsConst(children)) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }
}

// Prepends a #!/bin/sh line and adds execute permission for owner, group and others; false if
// opening, writing or changing permissions fails.
bool writeScript(const QString& path, const QByteArray& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("#!/bin/sh\n" + text) > 0
        && file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther);
}

} // namespace

// Each test gets its own service process and socket from init(), torn down in cleanup(); frames
// and startedPids are filled only by the socket's message handler and read by the helpers below.
class TestVpnService : public QObject
{
    Q_OBJECT

    TestEnvironment environment;
    // Handed to the service as --app-dir; initTestCase fills it with the scripts, links and
    // non-programs the tests start or expect to be refused.
    QTemporaryDir appDir;
    // Holds the FIFO and output file of programsOutliveService.
    QTemporaryDir work;
    QProcess* service = nullptr;
    QWebSocket* socket = nullptr;
    // Every text frame received in the current test, in arrival order.
    QStringList frames;
    // Pids above 0 from started frames; refusals report pid 0 and are left out, which lets
    // refused() check that nothing ran.
    QSet<qint64> startedPids;

    QString app(const QString& name) const { return appDir.path() + QLatin1Char('/') + name; }

    void send(const QString& command) { socket->sendTextMessage(command); }

    // Matches whole frames of the form kind:pid,code,name plus one newline, with the name escaped
    // so dots match literally. The first match wins; a given pid restricts the search to that run,
    // which separates runs sharing a name. E.g. finished:4321,3,echoer gives {true, 4321, 3}.
    Event findEvent(const QString& kind, const QString& name, qint64 pid = -1) const
    {
        const QRegularExpression pattern(QStringLiteral("^%1:(\\d+),(\\d+),%2\\n\\z").arg(kind, QRegularExpression::escape(name)));
        for (const QString& frame : frames) {
            const QRegularExpressionMatch match = pattern.match(frame);
            if (match.hasMatch() && (pid < 0 || match.captured(1).toLongLong() == pid))
                return {true, match.captured(1).toLongLong(), match.captured(2).toInt()};
        }
        return {};
    }

    Event waitForEvent(const QString& kind, const QString& name, qint64 pid = -1)
    {
        // qWaitFor keeps the event loop running so frames keep arriving; after 15 seconds without
        // a match an empty Event comes back.
        if (!QTest::qWaitFor([&] { return findEvent(kind, name, pid).found; }, 15000))
            return {};
        return findEvent(kind, name, pid);
    }

    bool waitForOutput(const QString& name, const QString& line)
    {
        // Output arrives one frame per line as output:name,line with a trailing newline, and the
        // frame must match exactly.
        const QString frame = QStringLiteral("output:%1,%2\n").arg(name, line);
        return QTest::qWaitFor([&] { return frames.contains(frame); }, 15000);
    }

    QStringList outputOf(const QString& name) const
    {
        const QString prefix = QStringLiteral("output:%1,").arg(name);
        QStringList lines;
        // chopped(1) drops the trailing newline, so each entry is the line as the program printed
        // it.
        for (const QString& frame : frames) {
            if (frame.startsWith(prefix))
                lines.append(frame.mid(prefix.size()).chopped(1));
        }
        return lines;
    }

    // Starts the program and waits until it said "ready".
    qint64 startReady(const QString& name, const QStringList& arguments = {})
    {
        // Returns -1 if the start was refused, reported a nonzero code, or no ready line came in
        // time; waiting for ready ensures a script has set up its trap before a stop is sent.
        send(quotedCommand(QStringList{app(name)} + arguments));
        const Event started = waitForEvent(QStringLiteral("started"), name);
        if (!started.found || started.code != 0 || !waitForOutput(name, QStringLiteral("ready")))
            return -1;
        return started.pid;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(appDir.isValid() && work.isValid());
        // Children of a killed service become ours, so the test can reap them.
        QCOMPARE(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
        // echoer prints its argument count and first two arguments, then its working directory,
        // and exits with 3.
        QVERIFY(writeScript(app(QStringLiteral("echoer")), "echo \"args:$#:$1:$2\"\npwd\nexit 3\n"));
        // exec makes the reported pid the sleep itself, which has no TERM handler, so stop and
        // kill end it by the signal.
        QVERIFY(writeScript(app(QStringLiteral("sleeper")), "echo ready\nexec sleep 600\n"));
        // graceful waits on a background sleep rather than running it in the foreground, so the
        // shell runs its TERM trap at once; the trap ends the child, prints stopping and exits 0.
        QVERIFY(writeScript(app(QStringLiteral("graceful")),
                            "trap '{ kill $child; wait $child; } 2>/dev/null; echo stopping; exit 0' TERM\n"
                            "sleep 600 &\nchild=$!\necho ready\nwait $child\n"));
        // Echoes each line written to the FIFO $1, then appends it to $2.
        QVERIFY(writeScript(app(QStringLiteral("relay")),
                            "echo ready\nwhile :; do\n  read -r line < \"$1\" || continue\n"
                            "  echo \"$line\"\n  echo \"$line\" >> \"$2\"\ndone\n"));
        // echo-link lies inside the folder but points outside it, so it must be refused.
        QVERIFY(QFile::link(QStringLiteral("/bin/echo"), app(QStringLiteral("echo-link"))));
        // Links inside the folder: to one of its programs, and through a link to a folder outside.
        QVERIFY(QFile::link(app(QStringLiteral("echoer")), app(QStringLiteral("echoer-link"))));
        QVERIFY(QFile::link(QStringLiteral("/bin"), app(QStringLiteral("bin-link"))));
        // A sibling whose name only starts with the folder's.
        QVERIFY(QDir().mkpath(appDir.path() + QStringLiteral("-evil")));
        QVERIFY(writeScript(appDir.path() + QStringLiteral("-evil/x"), "echo evil\n"));
        // sub is a folder and notes.txt has no execute bit; both must be refused as programs.
        QVERIFY(QDir().mkpath(app(QStringLiteral("sub"))));
        QFile notes(app(QStringLiteral("notes.txt")));
        QVERIFY(notes.open(QIODevice::WriteOnly) && notes.write("not a program\n") > 0);
    }

    void cleanupTestCase()
    {
        // The -evil sibling lies outside appDir, so no QTemporaryDir removes it.
        QDir(appDir.path() + QStringLiteral("-evil")).removeRecursively();
    }

    void init()
    {
        // Drops a previous test's frames so findEvent only sees this service's answers.
        frames.clear();
        service = new QProcess(this);
        service->setProcessChannelMode(QProcess::MergedChannels);
        service->start(serviceProgram, {QStringLiteral("--app-dir"), appDir.path()});
        // Waits up to 15 seconds for the listening line or an early exit; peek reads up to 1 MiB
        // of merged output without consuming it and serves as the failure message.
        QTRY_VERIFY2_WITH_TIMEOUT(service->peek(1 << 20).contains("Listening on 127.0.0.1:6457") || service->state() == QProcess::NotRunning,
                                  service->peek(1 << 20).constData(), 15000);
        QVERIFY2(service->state() == QProcess::Running, service->readAll().constData());

        // No origin is sent; clientWithOriginRefused shows that a socket with an origin is
        // dropped.
        socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
        connect(socket, &QWebSocket::textMessageReceived, this, [this](const QString& frame) {
            frames.append(frame);
            const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("^started:(\\d+),")).match(frame);
            if (match.hasMatch() && match.captured(1).toLongLong() > 0)
                startedPids.insert(match.captured(1).toLongLong());
        });
        socket->open(serviceAddress);
        QTRY_COMPARE(socket->state(), QAbstractSocket::ConnectedState);
        // logRecordsCommands expects this command to appear in the service log.
        send(QStringLiteral("init: connection"));
    }

    void cleanup()
    {
        // QProcess::kill sends SIGKILL, leaving the programs the service started as children of
        // this process; reapOrphans then kills them so nothing carries over into the next test.
        delete socket;
        socket = nullptr;
        service->kill();
        service->waitForFinished();
        delete service;
        service = nullptr;
        reapOrphans();
        startedPids.clear();
    }

    void startedAndFinished_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("output");
        QTest::addColumn<int>("exitCode");

        // Quoting must keep a blank-containing and an empty argument separate: $# is 2, $1 is two
        // words and $2 is empty, giving args:2:two words:, followed by the canonical folder as
        // working directory.
        QTest::newRow("script, blank and empty argument") << "echoer" << QStringList{"two words", ""}
                                                          << QStringList{"args:2:two words:", QDir(appDir.path()).canonicalPath()} << 3;
        // The link lies inside the folder and points at echoer there, so it runs, and events carry
        // the link's name.
        QTest::newRow("symlink to a program of the folder") << "echoer-link" << QStringList{"a"} << QStringList{"args:1:a:", QDir(appDir.path()).canonicalPath()} << 3;
    }

    void startedAndFinished()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, output);
        QFETCH(int, exitCode);

        send(quotedCommand(QStringList{app(name)} + arguments));
        const Event started = waitForEvent(QStringLiteral("started"), name);
        QVERIFY(started.found);
        QCOMPARE(started.code, 0);
        QVERIFY(started.pid > 0);
        const Event finished = waitForEvent(QStringLiteral("finished"), name);
        QVERIFY(finished.found);
        QCOMPARE(finished.pid, started.pid);
        QCOMPARE(finished.code, exitCode);
        QCOMPARE(outputOf(name), output);
        // Every frame must carry exactly one line ending in a newline, so output lines are never
        // merged or split across frames.
        for (const QString& frame : qAsConst(frames))
            QVERIFY2(frame.endsWith(QLatin1Char('\n')) && frame.count(QLatin1Char('\n')) == 1, qPrintable(frame));
    }

    void endsOnRequest_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("exitCode");

        // A program ended by a signal is expected to report 128 plus the signal number, e.g. 128 +
        // 9 = 137 for SIGKILL.
        QTest::newRow("kill") << "sleeper" << "start: <kill sleeper>" << 128 + SIGKILL;
        QTest::newRow("stop, program handles it") << "graceful" << "stop: <graceful>" << 0;
        QTest::newRow("stop, bare name") << "graceful" << "stop: graceful" << 0;
        QTest::newRow("stop, program without handler") << "sleeper" << "stop: <sleeper>" << 128 + SIGTERM;
    }

    void endsOnRequest()
    {
        QFETCH(QString, name);
        QFETCH(QString, command);
        QFETCH(int, exitCode);

        const qint64 pid = startReady(name);
        QVERIFY(pid > 0);
        send(command);
        const Event finished = waitForEvent(QStringLiteral("finished"), name);
        QVERIFY(finished.found);
        QCOMPARE(finished.pid, pid);
        QCOMPARE(finished.code, exitCode);
    }

    void eventsKeepTheirNames()
    {
        const qint64 sleeper = startReady(QStringLiteral("sleeper"));
        const qint64 graceful = startReady(QStringLiteral("graceful"));
        QVERIFY(sleeper > 0 && graceful > 0);
        send(quotedCommand({app(QStringLiteral("echoer")), QStringLiteral("x")}));
        QVERIFY(waitForEvent(QStringLiteral("finished"), QStringLiteral("echoer")).found);

        // Killing sleeper must end only sleeper, checked both in the frames and in /proc for
        // graceful.
        send(QStringLiteral("start: <kill sleeper>"));
        const Event killed = waitForEvent(QStringLiteral("finished"), QStringLiteral("sleeper"));
        QVERIFY(killed.found);
        QCOMPARE(killed.pid, sleeper);
        QVERIFY(!findEvent(QStringLiteral("finished"), QStringLiteral("graceful")).found);
        QVERIFY(processAlive(graceful));

        send(QStringLiteral("stop: <graceful>"));
        const Event stopped = waitForEvent(QStringLiteral("finished"), QStringLiteral("graceful"));
        QVERIFY(stopped.found);
        QCOMPARE(stopped.pid, graceful);
        QCOMPARE(stopped.code, 0);
        // sleeper printed only ready before being killed, and graceful's stopping line shows its
        // trap ran.
        QCOMPARE(outputOf(QStringLiteral("sleeper")), QStringList{"ready"});
        QCOMPARE(outputOf(QStringLiteral("graceful")), (QStringList{"ready", "stopping"}));
        QCOMPARE(outputOf(QStringLiteral("echoer")).value(0), QStringLiteral("args:1:x:"));
    }

    void runsOfOneNameRunSideBySide()
    {
        const qint64 first = startReady(QStringLiteral("sleeper"));
        QVERIFY(first > 0);
        send(quotedCommand({app(QStringLiteral("sleeper"))}));
        // startReady is not used for the second run because findEvent would return the first run's
        // started frame; the set of distinct started pids tells the runs apart.
        QTRY_COMPARE(startedPids.size(), 2);
        qint64 second = -1;
        for (const qint64 pid : qAsConst(startedPids)) {
            if (pid != first)
                second = pid;
        }
        QVERIFY(processAlive(first));
        QVERIFY(processAlive(second));

        // A stop reaches every run of the name.
        send(QStringLiteral("start: <kill sleeper>"));
        // Waiting per pid ensures both runs report finished, not just whichever frame for the name
        // comes first.
        QVERIFY(waitForEvent(QStringLiteral("finished"), QStringLiteral("sleeper"), first).found);
        QVERIFY(waitForEvent(QStringLiteral("finished"), QStringLiteral("sleeper"), second).found);
    }

    void refused_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("code");

        // Rows expecting 5 are well-formed commands whose path the service rejects; rows expecting
        // 2 break the quoted form that quotedCommand produces.
        const QString app = appDir.path();
        QTest::newRow("outside the folder") << "start: \"/bin/true\"" << "true" << 5;
        QTest::newRow("symlink to a program elsewhere") << QStringLiteral("start: \"%1/echo-link\" \"hello\"").arg(app) << "echo-link" << 5;
        QTest::newRow("through a symlinked folder") << QStringLiteral("start: \"%1/bin-link/true\"").arg(app) << "true" << 5;
        QTest::newRow("name starts with the folder's") << QStringLiteral("start: \"%1-evil/x\"").arg(app) << "x" << 5;
        // Goes up from the folder and back into the -evil sibling, e.g. /tmp/abc/../abc-evil/x.
        QTest::newRow("climbs into a sibling") << QStringLiteral("start: \"%1/../%2-evil/x\"").arg(app, QFileInfo(app).fileName()) << "x" << 5;
        QTest::newRow("trailing slash") << QStringLiteral("start: \"%1/echoer/\"").arg(app) << "" << 5;
        QTest::newRow("folder") << QStringLiteral("start: \"%1/sub\"").arg(app) << "sub" << 5;
        QTest::newRow("the folder itself") << QStringLiteral("start: \"%1\"").arg(app) << QFileInfo(app).fileName() << 5;
        QTest::newRow("climbs out of the folder") << QStringLiteral("start: \"%1/../echoer\"").arg(app) << "echoer" << 5;
        QTest::newRow("windows suffix dropped") << "start: \"/bin/true.exe\"" << "true" << 5;
        QTest::newRow("relative path") << "start: \"echoer\"" << "echoer" << 5;
        QTest::newRow("missing") << QStringLiteral("start: \"%1/missing\"").arg(app) << "missing" << 5;
        QTest::newRow("not executable") << QStringLiteral("start: \"%1/notes.txt\"").arg(app) << "notes.txt" << 5;
        QTest::newRow("no quotes") << QStringLiteral("start: %1/echoer").arg(app) << "echoer" << 2;
        QTest::newRow("unclosed quote") << QStringLiteral("start: \"%1/echoer").arg(app) << "echoer" << 2;
        // Two blanks between tokens, or text right after a closing quote, break the single-blank
        // quoted form.
        QTest::newRow("two blanks") << QStringLiteral("start: \"%1/echoer\"  \"a\"").arg(app) << "echoer" << 2;
        QTest::newRow("text after quote") << QStringLiteral("start: \"%1/echoer\"x").arg(app) << "echoer" << 2;
        QTest::newRow("empty program") << "start: \"\" \"a\"" << "" << 2;
        QTest::newRow("nothing") << "start: " << "" << 2;
    }

    void refused()
    {
        QFETCH(QString, command);
        QFETCH(QString, name);
        QFETCH(int, code);

        send(command);
        const Event refused = waitForEvent(QStringLiteral("started"), name);
        QVERIFY(refused.found);
        // A refusal still produces a started frame, with pid 0 and the code, and nothing lands in
        // startedPids.
        QCOMPARE(refused.pid, 0);
        QCOMPARE(refused.code, code);
        QVERIFY(startedPids.isEmpty());
    }

    void clientWithOriginRefused()
    {
        // Passing an origin makes the socket send one; the connection must close without ever
        // completing, while the test's own socket stays connected.
        QWebSocket browser(QStringLiteral("http://example.test"));
        QSignalSpy connected(&browser, &QWebSocket::connected);
        QSignalSpy disconnected(&browser, &QWebSocket::disconnected);
        browser.open(serviceAddress);
        QTRY_VERIFY(disconnected.count() > 0);
        QCOMPARE(connected.count(), 0);
        QCOMPARE(socket->state(), QAbstractSocket::ConnectedState);
    }

    void logRecordsCommands()
    {
        const QString command = quotedCommand({app(QStringLiteral("echoer"))});
        send(command);
        QVERIFY(waitForEvent(QStringLiteral("finished"), QStringLiteral("echoer")).found);
        // The log lies in the application data path; QTRY_VERIFY waits in case the file appears
        // after the finished frame.
        QFile log(ApplicationPaths::dataPath() + QStringLiteral("/vpn-service.log"));
        QTRY_VERIFY(log.exists());
        QVERIFY(log.open(QIODevice::ReadOnly | QIODevice::Text));
        const QString text = QString::fromUtf8(log.readAll());
        QVERIFY(text.contains(QStringLiteral("init: connection")));
        QVERIFY(text.contains(command));
        QVERIFY(text.contains(QStringLiteral("finished:")));
    }

    // A Windows service's children outlive it; here they must also survive writing to the
    // output pipe nobody reads any more.
    void programsOutliveService_data()
    {
        // SIGKILL cannot be handled by the service; after SIGTERM it must exit normally with code
        // 0.
        QTest::addColumn<bool>("crash");
        QTest::newRow("SIGKILL") << true;
        QTest::newRow("SIGTERM") << false;
    }

    void programsOutliveService()
    {
        QFETCH(bool, crash);

        const QString fifo = work.filePath(QStringLiteral("relay-in"));
        const QString written = work.filePath(QStringLiteral("relay-out"));
        QFile::remove(fifo);
        QFile::remove(written);
        // relay blocks reading this FIFO, so it stays idle until the test writes to it after the
        // service is gone.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const qint64 pid = startReady(QStringLiteral("relay"), {fifo, written});
        QVERIFY(pid > 0);

        if (crash) {
            service->kill();
            QVERIFY(service->waitForFinished());
        } else {
            service->terminate();
            QVERIFY(service->waitForFinished());
            QCOMPARE(service->exitStatus(), QProcess::NormalExit);
            QCOMPARE(service->exitCode(), 0);
        }
        // With the service gone, relay must now be a child of this subreaper process.
        QVERIFY(processAlive(pid));
        QCOMPARE(parentOf(pid), qint64(::getpid()));

        int fd = -1;
        // Opening a FIFO for writing with O_NONBLOCK fails until a reader has it open, so the
        // retry waits for relay's next read.
        QTRY_VERIFY((fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK)) >= 0);
        QCOMPARE(::write(fd, "after\n", 6), ssize_t(6));
        ::close(fd);
        // relay echoes to stdout before appending to the file, so the file content shows that echo
        // did not end it.
        QTRY_COMPARE(fileContents(written), QByteArray("after\n"));
        QVERIFY(processAlive(pid));
    }
};

// Runs without a GUI application object; the moc include supplies meta-object code for the
// Q_OBJECT class defined in this file.
QTEST_GUILESS_MAIN(TestVpnService)
#include "tst_vpn_service.moc"
