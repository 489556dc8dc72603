// The whole client against a bare Qt Quick window, each in a process of its own:
// - start: from starting the process to its window's first frame, with the memory it holds then;
// - idle: CPU time per minute and wakeups (context switches) per second of the client connected
//   over OpenVPN, its window shown and hidden, against the bare window with a blinking cursor.
// Rounds are interleaved. Runs inside the tunnel testbed, offscreen with Qt Quick in software:
// testbed/net/testbed-run build/app/bench_client
#include "bench_rounds.h"

#include "app/application.h"
#include "base/logger.h"
#include "core/vpn_core.h"
#include "page_driver.h"
#include "settings/general_settings.h"
#include "test_environment.h"
#include "tunnel_fixture.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

// Starts are short and vary with the machine: more rounds for a steady median.
const int startRounds = 11;
const int idleRounds = 5;
const int idleWindowMs = 10000;

const char bareWindow[] = R"(
import QtQuick 2.15
import QtQuick.Window 2.15
Window {
    width: 420; height: 740; visible: true
    TextInput { anchors.centerIn: parent; width: 200; text: "Velmora"; focus: true; cursorVisible: true }
})";

// "VmRSS" of /proc/self/status, in KiB.
long residentKib()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return 0;
}

void say(const QByteArray& line)
{
    std::printf("%s\n", line.constData());
    std::fflush(stdout);
}

// Says "shown <RSS KiB>" after the window's first frame.
void reportFirstFrame(QQuickWindow* window)
{
    auto* once = new QMetaObject::Connection;
    *once = QObject::connect(window, &QQuickWindow::frameSwapped, [once] {
        QObject::disconnect(*once);
        delete once;
        say("shown " + QByteArray::number(qint64(residentKib())));
    });
}

// Lines from the parent on standard input: "hide", "show", "quit".
void followCommands(QQuickWindow* window)
{
    auto* input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, window);
    QObject::connect(input, &QSocketNotifier::activated, window, [window, input] {
        char buffer[64];
        const ssize_t size = ::read(STDIN_FILENO, buffer, sizeof buffer);
        const QByteArray commands(buffer, size > 0 ? int(size) : 0);
        if (size <= 0 || commands.contains("quit")) {
            input->setEnabled(false);
            QCoreApplication::quit();
            return;
        }
        if (commands.contains("hide"))
            window->hide();
        if (commands.contains("show"))
            window->show();
        say("ok");
    });
}

int runBareWindow(QApplication& app)
{
    QQmlApplicationEngine engine;
    engine.loadData(bareWindow);
    auto* window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window)
        return 1;
    reportFirstFrame(window);
    followCommands(window);
    return app.exec();
}

// The client's own account of what went wrong.
int failed(const char* what)
{
    std::fprintf(stderr, "bench_client: %s; the client's log ends with:\n", what);
    QFile log(Logger::instance()->logFilePath());
    if (log.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> lines = log.readAll().split('\n');
        for (const QByteArray& line : lines.mid(qMax(0, lines.size() - 40)))
            std::fprintf(stderr, "  %s\n", line.constData());
    }
    return 1;
}

// The client as the program starts it, signed out. With connect set it signs in, connects over
// OpenVPN UDP and says "connected" before following commands.
int runClient(QApplication& app, bool connect)
{
    // The folders and the registry stand-in are the parent's (prepared once, not timed).
    QCoreApplication::setOrganizationName(QStringLiteral("VPN"));
    QCoreApplication::setApplicationName(QStringLiteral("Velmora"));
    Logger::instance();
    Application application(app);
    if (!application.init())
        return 1;
    PageDriver page(application.qmlEngine());
    QQuickWindow* window = page.window();
    if (!window)
        return 1;
    reportFirstFrame(window);
    if (!connect) {
        followCommands(window);
        return app.exec();
    }

    GeneralSettings* settings = GeneralSettings::instance();
    settings->setNetworkProtocol(NetworkProtocol::OpenVpnUdp);
    settings->setUdpPortIndex(GeneralSettings::allUdpPorts().indexOf(1194));
    VpnCore* core = application.connectionController();
    // The login page fades in after the splash; a click during the fade goes to the splash.
    Bench::waitUntil([&] { return page.clickable(QStringLiteral("loginButton")); }, 30000);
    QEventLoop fade;
    QTimer::singleShot(1500, &fade, &QEventLoop::quit);
    fade.exec();
    const bool signedIn = page.type(QStringLiteral("userNameField"), E2e::testbed("VELMORA_TESTBED_USER"))
        && page.type(QStringLiteral("passwordField"), E2e::testbed("VELMORA_TESTBED_PASSWORD")) && page.click(QStringLiteral("loginButton"));
    if (!signedIn || !Bench::waitUntil([&] { return !page.shown(QStringLiteral("initialSetup")); }, 60000))
        return failed("could not sign in");
    if (!Bench::waitUntil([&] { return !core->currentServer().ip.isEmpty(); }, 60000))
        return failed("no server was chosen");
    if (!page.click(QStringLiteral("connectButton")) || !Bench::waitUntil([&] { return core->state() == ConnectionState::Connected; }, 60000))
        return failed("the tunnel did not come up");
    // Past the first look-ups of the address and location.
    QEventLoop settle;
    QTimer::singleShot(3000, &settle, &QEventLoop::quit);
    settle.exec();
    say("connected");
    followCommands(window);
    const int code = app.exec();
    core->disconnectFromVpn();
    Bench::waitUntil([&] { return core->state() == ConnectionState::Disconnected; }, 30000);
    return code;
}

// CPU time and context switches of a process, all its threads counted.
struct Usage
{
    double cpuSeconds = 0;
    qint64 switches = 0;
};

Usage usageOf(qint64 pid)
{
    Usage usage;
    // Nanoseconds on a CPU (the first field of schedstat) and the switches, summed over threads.
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile schedstat(tasks.filePath(task + QStringLiteral("/schedstat")));
        if (schedstat.open(QIODevice::ReadOnly))
            usage.cpuSeconds += schedstat.readAll().split(' ').first().toDouble() / 1e9;
        QFile status(tasks.filePath(task + QStringLiteral("/status")));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("voluntary_ctxt_switches:") || line.startsWith("nonvoluntary_ctxt_switches:"))
                usage.switches += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
        }
    }
    return usage;
}

class Child
{
public:
    bool start(const QString& mode)
    {
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        timer.start();
        process.start(QCoreApplication::applicationFilePath(), {mode});
        return process.waitForStarted(10000);
    }
    // Waits for a line that starts with prefix; the rest of it.
    bool waitFor(const QByteArray& prefix, QByteArray* rest = nullptr, int timeoutMs = 120000)
    {
        bool seen = false;
        Bench::waitUntil([&] {
            while (!seen && process.canReadLine()) {
                const QByteArray line = process.readLine().trimmed();
                if (line.startsWith(prefix)) {
                    if (rest)
                        *rest = line.mid(prefix.size()).trimmed();
                    seen = true;
                }
            }
            return seen || process.state() == QProcess::NotRunning;
        }, timeoutMs);
        return seen;
    }
    bool command(const QByteArray& line)
    {
        process.write(line + '\n');
        return waitFor("ok");
    }
    void stop()
    {
        process.write("quit\n");
        if (!process.waitForFinished(30000)) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    qint64 pid() const { return process.processId(); }

    QProcess process;
    QElapsedTimer timer;
};

// Milliseconds to the first frame and the RSS then (MiB), of one fresh process.
bool startRound(const QString& mode, double* milliseconds, double* residentMib)
{
    Child child;
    QByteArray rest;
    if (!child.start(mode) || !child.waitFor("shown", &rest, 60000))
        return false;
    *milliseconds = child.timer.nsecsElapsed() / 1e6;
    *residentMib = rest.toDouble() / 1024.0;
    child.stop();
    return true;
}

// CPU seconds per minute and wakeups per second of the process over one window of time.
void idleWindow(qint64 pid, double* cpuPerMinute, double* wakeups)
{
    const Usage before = usageOf(pid);
    QEventLoop loop;
    QTimer::singleShot(idleWindowMs, &loop, &QEventLoop::quit);
    loop.exec();
    const Usage after = usageOf(pid);
    *cpuPerMinute = (after.cpuSeconds - before.cpuSeconds) * 60000.0 / idleWindowMs;
    *wakeups = double(after.switches - before.switches) * 1000.0 / idleWindowMs;
}

int runBench()
{
    // Private settings and data folders, the testbed's ProgramData with its adapters: the children
    // inherit them.
    TestEnvironment environment;
    if (!E2e::prepareApplicationTest(environment))
        return 1;
    QVector<double> clientStart, bareStart, clientRss, bareRss;
    for (int round = 0; round < startRounds; ++round) {
        double ms = 0;
        double mib = 0;
        if (startRound(QStringLiteral("--bare-window"), &ms, &mib)) {
            bareStart.append(ms);
            bareRss.append(mib);
        }
        if (startRound(QStringLiteral("--client"), &ms, &mib)) {
            clientStart.append(ms);
            clientRss.append(mib);
        }
    }
    std::printf("start to first frame, %d rounds: client median %.0f ms (RSS %.0f MiB), bare window median %.0f ms (RSS %.0f MiB)\n", startRounds,
                Bench::median(clientStart), Bench::median(clientRss), Bench::median(bareStart), Bench::median(bareRss));
    Bench::printRatio(QStringLiteral("client_start"), clientStart, bareStart);
    Bench::printRatio(QStringLiteral("client_rss"), clientRss, bareRss);

    Child client;
    Child bare;
    if (!client.start(QStringLiteral("--client-connected")) || !client.waitFor("connected")) {
        std::printf("the client did not connect\n");
        return 1;
    }
    if (!bare.start(QStringLiteral("--bare-window")) || !bare.waitFor("shown"))
        return 1;
    QVector<double> shown, hidden, baseline, shownWakeups, hiddenWakeups, bareWakeups;
    for (int round = 0; round < idleRounds; ++round) {
        double cpu = 0;
        double wakeups = 0;
        idleWindow(bare.pid(), &cpu, &wakeups);
        baseline.append(cpu);
        bareWakeups.append(wakeups);
        idleWindow(client.pid(), &cpu, &wakeups);
        shown.append(cpu);
        shownWakeups.append(wakeups);
        client.command("hide");
        idleWindow(client.pid(), &cpu, &wakeups);
        hidden.append(cpu);
        hiddenWakeups.append(wakeups);
        client.command("show");
    }
    client.stop();
    bare.stop();
    std::printf("idle, connected over OpenVPN, %d rounds of %d s: CPU per minute client shown median %.3f s (%.1f wakeups/s), "
                "hidden %.3f s (%.1f wakeups/s); bare window %.3f s (%.1f wakeups/s)\n",
                idleRounds, idleWindowMs / 1000, Bench::median(shown), Bench::median(shownWakeups), Bench::median(hidden),
                Bench::median(hiddenWakeups), Bench::median(baseline), Bench::median(bareWakeups));
    Bench::printRatio(QStringLiteral("idle_shown"), shown, baseline);
    Bench::printRatio(QStringLiteral("idle_hidden"), hidden, baseline);
    return clientStart.size() == startRounds && bareStart.size() == startRounds ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (mode.isEmpty() && qEnvironmentVariable("VELMORA_TESTBED_SERVER_IP").isEmpty()) {
        std::fprintf(stderr, "run inside the tunnel testbed: testbed/net/testbed-run %s\n", argv[0]);
        return 77;
    }
    // As the program starts the client: no compiled pages cached on disk between runs.
    if (mode == "--client" || mode == "--client-connected")
        qputenv("QML_DISABLE_DISK_CACHE", "1");
    QApplication app(argc, argv);
    if (mode == "--bare-window")
        return runBareWindow(app);
    if (mode == "--client" || mode == "--client-connected")
        return runClient(app, mode == "--client-connected");
    return runBench();
}
