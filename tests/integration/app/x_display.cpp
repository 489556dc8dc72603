/*
 * Runs a private Xvfb server, optionally with a trayer system tray on it, and drives it through
 * the xwininfo, xprop and xdotool programs. start must succeed before the query and input methods
 * are of use, since every tool call runs with environment(), which points DISPLAY at the number
 * startServer settled on and XDG_RUNTIME_DIR at the private temporary folder. Window queries parse
 * the xwininfo tree, then filter it with one xwininfo or xprop call per window. Checks that need
 * Qt's own view of the display (tray available, primary selection) rerun this same executable with
 * a mode argument, which isHelperCall recognises and runHelper answers.
 */
#include "x_display.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTextStream>
#include <QThread>

#include <climits>
#include <csignal>
#include <cstring>
#include <sys/prctl.h>

namespace {

// isHelperCall accepts either of these only as the sole argument, and runHelperOnDisplay passes
// exactly that.
const char trayMode[] = "--x-tray-available";
const char selectionMode[] = "--x-primary-selection";
// One budget for all of start: time the server search takes is gone from the wait for the tray.
const int startLimitMs = 30000;
const int firstDisplay = 300;
// Numbers :300 to :499. With process id 12345 the first try is :445 (12345 % 200 = 145), then :446
// and so on, wrapping from :499 to :300, each number at most once.
const int displayRange = 200;

} // namespace

TiedProcess::~TiedProcess()
{
    // The child is ended even when the owner never called stop.
    stop();
}

void TiedProcess::stop()
{
    // Never started or already ended: nothing to wait for.
    if (state() == QProcess::NotRunning)
        return;
    // SIGTERM first; SIGKILL only after five seconds, and the second wait lets the process be
    // reaped before stop returns.
    terminate();
    if (!waitForFinished(5000)) {
        kill();
        waitForFinished(5000);
    }
}

// Runs in the child after the fork and before the exec, so the kernel sends it SIGKILL when the
// parent goes away.
void TiedProcess::setupChildProcess()
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
}

XDisplay::XDisplay()
{
    // Qt wants a runtime folder only its user may enter.
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

XDisplay::~XDisplay()
{
    // trayer is a client of Xvfb, so it is stopped while its display still exists.
    tray.stop();
    server.stop();
}

// Static, so it can be checked before any display is made; each tool is looked up on PATH.
QStringList XDisplay::missingTools(bool withTray)
{
    QStringList tools{QStringLiteral("Xvfb"), QStringLiteral("xwininfo"), QStringLiteral("xprop"), QStringLiteral("xdotool")};
    if (withTray)
        tools.append(QStringLiteral("trayer"));
    QStringList missing;
    for (const QString& tool : qAsConst(tools)) {
        if (QStandardPaths::findExecutable(tool).isEmpty())
            missing.append(tool);
    }
    return missing;
}

bool XDisplay::start(bool withTray, QString* error)
{
    // The deadline starts here, before the server search.
    const QDeadlineTimer deadline(startLimitMs);
    // error must not be null: every failure path writes through it.
    if (!startServer(deadline)) {
        *error = QStringLiteral("Xvfb did not come up on any of the display numbers tried");
        return false;
    }
    if (!withTray)
        return true;

    tray.setProcessEnvironment(environment());
    // Merged, so readAll in the failure message holds both trayer's output and its errors.
    tray.setProcessChannelMode(QProcess::MergedChannels);
    tray.start(QStringLiteral("trayer"), {});
    QString answer;
    // Polls every 200 ms; answer keeps the last check's description for the message.
    while ((answer = trayCheck()) != QLatin1String("yes")) {
        // Gives up as soon as trayer has exited, without waiting for the deadline.
        if (tray.state() == QProcess::NotRunning || deadline.hasExpired()) {
            *error = QStringLiteral("trayer did not provide a system tray on %1 (trayer %2, exit code %3: %4; check: %5)")
                         .arg(display, tray.state() == QProcess::NotRunning ? QStringLiteral("ended") : QStringLiteral("running"))
                         .arg(tray.exitCode())
                         .arg(QString::fromLocal8Bit(tray.readAll()), answer);
            return false;
        }
        QThread::msleep(200);
    }
    return true;
}

bool XDisplay::startServer(const QDeadlineTimer& deadline)
{
    // A display number given on the command line makes Xvfb take the lock file of that number, which
    // keeps runs side by side apart ("-displayfd" alone takes none, and servers in other network
    // namespaces would then share a number). The range is clear of the usual displays.
    const qint64 offset = QCoreApplication::applicationPid();
    // Xvfb's output is not needed, and discarding it keeps its pipes from filling.
    server.setStandardOutputFile(QProcess::nullDevice());
    server.setStandardErrorFile(QProcess::nullDevice());
    // Ends after all 200 numbers or at the deadline; display then keeps the last number tried.
    for (int attempt = 0; attempt < displayRange && !deadline.hasExpired(); ++attempt) {
        display = QStringLiteral(":%1").arg(firstDisplay + (offset + attempt) % displayRange);
        // Without TCP the server listens only locally, so only the lock and socket of that number
        // matter.
        server.start(QStringLiteral("Xvfb"), {display, QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                                              QStringLiteral("1280x1024x24")});
        // It ends at once when the number is taken.
        while (server.state() != QProcess::NotRunning && !deadline.hasExpired()) {
            bool connected = false;
            // xwininfo exits 0 only once the server accepts clients, which is the sign it is
            // ready.
            tool(QStringLiteral("xwininfo"), {QStringLiteral("-root")}, &connected);
            if (connected)
                return true;
            // Doubles as a 100 ms pause that ends early when Xvfb exits, so a taken number moves
            // on to the next one at once.
            server.waitForFinished(100);
        }
    }
    return false;
}

// base is a copy, so the caller's environment is untouched.
QProcessEnvironment XDisplay::environment(QProcessEnvironment base) const
{
    // With no platform forced and no Wayland session named, Qt clients connect to DISPLAY.
    base.remove(QStringLiteral("QT_QPA_PLATFORM"));
    base.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // Empty until start has picked a number.
    base.insert(QStringLiteral("DISPLAY"), display);
    base.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    return base;
}

QList<XWindow> XDisplay::windows() const
{
    // Lines such as `     0x400006 "Velmora": ("Velmora" "Velmora")  22x24+0+0  +1+999`, indented by depth.
    static const QRegularExpression line(QStringLiteral("^( +)(0x[0-9a-f]+) \"(.*)\": \\(.*\\)\\s+(\\d+)x(\\d+)\\+-?\\d+\\+-?\\d+\\s+\\+(-?\\d+)\\+(-?\\d+)\\s*$"));
    // Matches unnamed windows too, so the depth of the top level counts windows the named-line
    // pattern skips.
    static const QRegularExpression anyWindow(QStringLiteral("^( +)0x[0-9a-f]+ "));
    const QStringList lines = tool(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")}).split(QLatin1Char('\n'));
    // Stays INT_MAX when xwininfo gives no window lines; then nothing is marked top-level.
    int topIndent = INT_MAX;
    // First pass: the smallest indentation is the depth of the root's direct children.
    for (const QString& text : lines) {
        const QRegularExpressionMatch match = anyWindow.match(text);
        if (match.hasMatch())
            topIndent = qMin(topIndent, match.capturedLength(1));
    }
    QList<XWindow> found;
    for (const QString& text : lines) {
        // Second pass: only lines with a quoted name, size and absolute position.
        const QRegularExpressionMatch match = line.match(text);
        if (!match.hasMatch())
            continue;
        XWindow window;
        window.id = match.captured(2);
        window.name = match.captured(3);
        // Position from the absolute offsets, the relative ones are skipped: "22x24+0+0  +1+999"
        // gives QRect(1, 999, 22, 24).
        window.geometry = QRect(match.captured(6).toInt(), match.captured(7).toInt(), match.captured(4).toInt(), match.captured(5).toInt());
        window.topLevel = match.capturedLength(1) == topIndent;
        found.append(window);
    }
    return found;
}

bool XDisplay::isViewable(const QString& id) const
{
    // A failed xwininfo gives empty output, so an unknown id reads as not viewable.
    return tool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id}).contains(QStringLiteral("Map State: IsViewable"));
}

QString XDisplay::windowType(const QString& id) const
{
    // "_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_DIALOG, _NET_WM_WINDOW_TYPE_NORMAL"
    const QString prefix = QStringLiteral("_NET_WM_WINDOW_TYPE_");
    const QString output = tool(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QStringLiteral("_NET_WM_WINDOW_TYPE")});
    // Unset properties print no "= " followed by the prefix, which gives the empty result.
    const int start = output.indexOf(QStringLiteral("= ") + prefix);
    if (start < 0)
        return QString();
    // Skips "= " and keeps up to the first comma: the sample above gives
    // "_NET_WM_WINDOW_TYPE_DIALOG", then "DIALOG".
    const QString first = output.mid(start + 2).section(QLatin1Char(','), 0, 0).trimmed();
    return first.mid(prefix.size());
}

QList<XWindow> XDisplay::topLevelWindows(const QString& windowName, const QString& type) const
{
    QList<XWindow> found;
    for (const XWindow& window : windows()) {
        // The cheap field checks come first, since isViewable and windowType each start a program.
        if (window.topLevel && window.name == windowName && isViewable(window.id) && windowType(window.id) == type)
            found.append(window);
    }
    return found;
}

QList<XWindow> XDisplay::embeddedWindows(const QString& windowName) const
{
    QList<XWindow> found;
    for (const XWindow& window : windows()) {
        // Only windows below the top level, such as a client embedded in the tray.
        if (!window.topLevel && window.name == windowName && isViewable(window.id))
            found.append(window);
    }
    return found;
}

bool XDisplay::click(const QPoint& position, int button, int count) const
{
    // Without "--sync", which waits long when the pointer is already there; the server moves the
    // pointer before it handles the clicks anyway.
    bool succeeded = false;
    // Moves, then clicks count times, 80 ms apart; success is xdotool's exit code 0.
    tool(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(position.x()), QString::number(position.y()),
                                             QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(count), QStringLiteral("--delay"),
                                             QStringLiteral("80"), QString::number(button)},
         &succeeded);
    return succeeded;
}

bool XDisplay::pressKey(const QString& windowId, const QString& key) const
{
    bool succeeded = false;
    // "--sync" waits until the focus has changed, so the key goes to that window.
    tool(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), windowId, QStringLiteral("key"), key}, &succeeded);
    return succeeded;
}

QString XDisplay::tool(const QString& program, const QStringList& arguments, bool* succeeded) const
{
    const ProgramRun run = runProgram(program, arguments, environment());
    // succeeded is optional; the output is returned either way.
    if (succeeded)
        *succeeded = run.exitCode == 0;
    return run.output;
}

QString XDisplay::primarySelection() const
{
    const ProgramRun run = runHelperOnDisplay(selectionMode);
    // A failed helper and an empty selection both give an empty string.
    return run.exitCode == 0 ? run.output : QString();
}

QString XDisplay::trayCheck() const
{
    const ProgramRun run = runHelperOnDisplay(trayMode);
    // Only an exact "yes" counts; runHelper prints no newline, so none is trimmed here.
    if (run.exitCode == 0 && run.output == QLatin1String("yes"))
        return run.output;
    // Otherwise a description with exit code, output and errors, used in start's failure message.
    return QStringLiteral("exit code %1, '%2' %3").arg(run.exitCode).arg(run.output, run.errors.trimmed());
}

ProgramRun XDisplay::runHelperOnDisplay(const char* mode) const
{
    QProcessEnvironment helperEnvironment = environment();
    // Forces the X platform that environment() left unset.
    helperEnvironment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // This very executable, with the mode as its only argument.
    return runProgram(QCoreApplication::applicationFilePath(), {QString::fromLatin1(mode)}, helperEnvironment);
}

bool XDisplay::isHelperCall(int argc, char** argv)
{
    // Any other command line runs the program normally.
    return argc == 2 && (std::strcmp(argv[1], trayMode) == 0 || std::strcmp(argv[1], selectionMode) == 0);
}

int XDisplay::runHelper(int argc, char** argv)
{
    // The same checks the client makes, from a Qt program of the same kind.
    QApplication app(argc, argv);
    QTextStream out(stdout);
    // Only called after isHelperCall, so argv[1] is one of the two modes and the else branch is
    // the selection.
    if (std::strcmp(argv[1], trayMode) == 0)
        out << (QSystemTrayIcon::isSystemTrayAvailable() ? "yes" : "no");
    else
        out << QGuiApplication::clipboard()->text(QClipboard::Selection);
    // Exit code 0 also when no tray is found; the answer is the printed "no".
    return 0;
}
