// The client program as a real process: on a virtual X display with or without a system tray,
// with settings, logs and ProgramData of its own, in a network namespace of the test's own, so
// that everything it sends stays on this loopback and the service port is private.
#include "client_home.h"
#include "x_display.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <functional>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const QString clientName = QStringLiteral("Velmora");
const int startLimitMs = 60000;
const int answerLimitMs = 30000;
QString isolationError;

QString clientProgram()
{
    return QStringLiteral(VELMORA_APP_DIR "/Velmora");
}

// Moves the calling thread (and what it starts later) into a new network namespace with loopback up.
QString isolateNetwork()
{
    if (::unshare(CLONE_NEWNET) != 0)
        return QStringLiteral("unshare: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    const int control = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ifreq request{};
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    bool up = control >= 0 && ::ioctl(control, SIOCGIFFLAGS, &request) == 0;
    request.ifr_flags = short(request.ifr_flags | IFF_UP);
    up = up && ::ioctl(control, SIOCSIFFLAGS, &request) == 0;
    const QString reason = up ? QString() : QStringLiteral("loopback: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
    if (control >= 0)
        ::close(control);
    return reason;
}

void startQuiet(TiedProcess& process, const QString& program, const QProcessEnvironment& environment)
{
    process.setProcessEnvironment(environment);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, {});
}

// Polls until the condition holds or the limit has passed in real time (the X tools take a while
// each, so the step-counting QTRY loops would wait far longer than their limit).
bool eventually(const std::function<bool()>& condition, int limitMs)
{
    const QDeadlineTimer deadline(limitMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(100);
    }
    return true;
}

// Triple-clicks the message of the client's box (the style lets the mouse select it) and reads the
// primary selection. Tried again until the expected line is selected: a box just mapped may still be
// moving into place, and a click it misses turns the triple click into a double one that selects a
// single word.
QString selectBoxText(const XDisplay& display, const QString& expected, QString* boxId)
{
    QString selected;
    eventually(
        [&] {
            const QList<XWindow> boxes = display.topLevelWindows(clientName, QStringLiteral("DIALOG"));
            if (boxes.isEmpty())
                return false;
            *boxId = boxes.first().id;
            const QRect box = boxes.first().geometry;
            if (display.click(QPoint(box.center().x(), box.top() + box.height() / 4), 1, 3) && (selected = display.primarySelection()) == expected)
                return true;
            // Past the double-click interval, so the next three clicks count afresh.
            QTest::qWait(600);
            return false;
        },
        answerLimitMs);
    return selected;
}

// Opens the menu of the client's tray icon and clicks its one entry: the modern style's tray menu
// holds "Quit" alone. Clicked again while no menu opens: an icon just docked may miss a click.
bool quitFromTray(const XDisplay& display)
{
    QList<XWindow> menus;
    const auto menuOpens = [&] {
        const QList<XWindow> icons = display.embeddedWindows(clientName);
        return !icons.isEmpty() && display.click(icons.first().geometry.center(), 3)
               && eventually([&] { return !(menus = display.topLevelWindows(clientName, QStringLiteral("POPUP_MENU"))).isEmpty(); }, 5000);
    };
    return eventually(menuOpens, answerLimitMs) && display.click(menus.first().geometry.center(), 1);
}

// The end of the client's log, for failure messages.
QString logTail(const ClientHome& home)
{
    const QStringList entries = home.logEntries();
    return entries.mid(qMax(0, entries.size() - 15)).join(QLatin1Char('\n'));
}

} // namespace

class TestClientProcess : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        const QStringList missing = XDisplay::missingTools(true);
        if (missing.contains(QStringLiteral("Xvfb")))
            QSKIP("Xvfb is not installed");
        if (!missing.isEmpty())
            QSKIP(qPrintable(QStringLiteral("Not installed (scripts/setup installs them): %1").arg(missing.join(QStringLiteral(", ")))));
        if (!isolationError.isEmpty())
            QSKIP(qPrintable(QStringLiteral("No network namespace of the test's own (needs root): %1").arg(isolationError)));
        QVERIFY(QFileInfo(clientProgram()).isExecutable());
    }

    void runsInTheTray_data()
    {
        QTest::addColumn<bool>("serviceRunning");
        QTest::addColumn<QString>("serviceCheck");
        QTest::addColumn<QString>("channelLine");

        QTest::newRow("service missing") << false << "critical\tApplication: vpn-service is running: false"
                                         << "info\tServiceController: Force quit";
        QTest::newRow("service running") << true << "info\tApplication: vpn-service is running: true"
                                         << "info\tServiceController: Connected to vpn-service";
    }

    // Starts with its window, hands a second start over to itself and quits from its tray menu.
    void runsInTheTray()
    {
        QFETCH(bool, serviceRunning);
        QFETCH(QString, serviceCheck);
        QFETCH(QString, channelLine);

        XDisplay display;
        QString error;
        QVERIFY2(display.start(true, &error), qPrintable(error));
        ClientHome home;
        QVERIFY(home.isValid());
        QVERIFY(home.declareMachine(display));
        const QProcessEnvironment environment = home.environment(display);

        TiedProcess service;
        QByteArray serviceOutput;
        if (serviceRunning) {
            service.setProcessEnvironment(environment);
            service.setProcessChannelMode(QProcess::MergedChannels);
            service.start(QStringLiteral(VELMORA_APP_DIR "/vpn-service"), {});
            QVERIFY(eventually([&] { return (serviceOutput += service.readAll()).contains("Listening on 127.0.0.1:6457"); }, startLimitMs));
        }

        TiedProcess client;
        startQuiet(client, clientProgram(), environment);
        QVERIFY2(eventually([&] { return !display.topLevelWindows(clientName, QStringLiteral("NORMAL")).isEmpty(); }, startLimitMs), qPrintable(logTail(home)));
        // The installation's checks follow the window's first frame.
        QVERIFY2(eventually([&] { return home.logEntries().contains(serviceCheck); }, answerLimitMs), qPrintable(logTail(home)));
        QVERIFY2(eventually([&] { return home.logEntries().contains(channelLine); }, answerLimitMs), qPrintable(logTail(home)));
        QCOMPARE(home.logEntries().contains(QStringLiteral("info\tServiceController: Force quit")), !serviceRunning);

        TiedProcess second;
        startQuiet(second, clientProgram(), environment);
        QVERIFY(second.waitForFinished(answerLimitMs));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QVERIFY(eventually([&] { return home.logEntries().contains(QStringLiteral("info\tApplication: Message to show app on top")); }, answerLimitMs));
        QCOMPARE(client.state(), QProcess::Running);

        QVERIFY(quitFromTray(display));
        QVERIFY2(client.waitForFinished(startLimitMs), qPrintable(logTail(home)));
        QCOMPARE(client.exitStatus(), QProcess::NormalExit);
        QCOMPARE(client.exitCode(), 0);
        const QStringList entries = home.logEntries();
        QVERIFY(entries.contains(QStringLiteral("info\tApplication: Request to quit")));
        QVERIFY(entries.contains(QStringLiteral("info\tApplication: Stopped")));
    }

    void answersHelpAndVersionWithoutADisplay_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("answer");
        QTest::newRow("--help") << QStringList{"--help"} << "^Usage: \\S+ \\[options\\]\\n\\nOptions:\\n(.|\\n)*-v, --version";
        QTest::newRow("-h beside an unknown option") << QStringList{"--bogus", "-h"} << "^Usage: ";
        QTest::newRow("--version") << QStringList{"--version"} << "^Velmora \\d+\\.\\d+\\.\\d+\\n$";
    }

    // Answered on standard output before the display, the second-instance check, the
    // installation check and the tray: none of them exists here.
    void answersHelpAndVersionWithoutADisplay()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, answer);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        QProcess client;
        client.setProcessEnvironment(environment);
        client.start(clientProgram(), arguments);
        QVERIFY(client.waitForFinished(answerLimitMs));
        QCOMPARE(client.exitStatus(), QProcess::NormalExit);
        QCOMPARE(client.exitCode(), 0);
        const QString output = QString::fromLocal8Bit(client.readAllStandardOutput());
        QVERIFY2(output.contains(QRegularExpression(answer)), qPrintable(output));
    }

    void stopsAfterABox_data()
    {
        QTest::addColumn<bool>("withTray");
        QTest::addColumn<bool>("settingsBlocked");
        QTest::addColumn<QString>("boxText");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("criticalLine");

        QTest::newRow("no system tray") << false << false << "Couldn't detect any system tray on this system." << 1 << QString();
        // Exit code -1, as a process's exit status.
        QTest::newRow("settings not writable") << true << true << "Critical error, exiting (Click 'Show logs' for details)." << 255
                                               << "critical\tApplication: Settings are not writeable! Check '%1'";
    }

    // Shows a critical box, and ends with its exit code once the box is answered.
    void stopsAfterABox()
    {
        QFETCH(bool, withTray);
        QFETCH(bool, settingsBlocked);
        QFETCH(QString, boxText);
        QFETCH(int, exitCode);
        QFETCH(QString, criticalLine);

        XDisplay display;
        QString error;
        QVERIFY2(display.start(withTray, &error), qPrintable(error));
        ClientHome home;
        QVERIFY(home.isValid());
        QVERIFY(home.declareMachine(display));
        // Root writes anywhere: a folder where the file belongs is what stops the settings.
        if (settingsBlocked)
            QVERIFY(QDir().mkpath(home.settingsFile()));

        TiedProcess client;
        startQuiet(client, clientProgram(), home.environment(display));
        QVERIFY2(eventually([&] { return !display.topLevelWindows(clientName, QStringLiteral("DIALOG")).isEmpty(); }, startLimitMs),
                 qPrintable(logTail(home)));
        QString boxId;
        QCOMPARE(selectBoxText(display, boxText, &boxId), boxText);

        // "Close" (or "OK") is the default button.
        QVERIFY(display.pressKey(boxId, QStringLiteral("Return")));
        QVERIFY2(client.waitForFinished(answerLimitMs), qPrintable(logTail(home)));
        QCOMPARE(client.exitStatus(), QProcess::NormalExit);
        QCOMPARE(client.exitCode(), exitCode);
        if (!criticalLine.isEmpty())
            QVERIFY2(home.logEntries().contains(criticalLine.arg(home.settingsFile())), qPrintable(logTail(home)));
    }
};

int main(int argc, char** argv)
{
    if (XDisplay::isHelperCall(argc, argv))
        return XDisplay::runHelper(argc, argv);
    // Before any thread exists: a namespace belongs to the thread that made it and to what it starts.
    isolationError = isolateNetwork();
    QCoreApplication app(argc, argv);
    TestClientProcess test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_client_process.moc"
