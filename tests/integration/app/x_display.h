#pragma once

#include "program_run.h"

#include <QDeadlineTimer>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A child process that dies with the test, also when the test itself is killed or crashes.
class TiedProcess : public QProcess
{
public:
    TiedProcess() = default;
    ~TiedProcess() override;
    // Asks it to end, then kills it when it does not within a few seconds.
    void stop();

protected:
    void setupChildProcess() override;
};

struct XWindow
{
    QString id;
    QString name;
    QRect geometry; // absolute, in screen pixels
    bool topLevel = false;
};

// A virtual X display of the test's own (Xvfb on a free display number), with or without a
// system tray (trayer), and the X tools that look at it and act on it.
class XDisplay
{
public:
    XDisplay();
    ~XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    // The tools needed, missing ones named; empty when all are there.
    static QStringList missingTools(bool withTray);

    // Waits until the display (and the tray) accept clients; false with a reason otherwise.
    bool start(bool withTray, QString* error);
    // Based on `base`: on this display, through the X platform of Qt.
    QProcessEnvironment environment(QProcessEnvironment base = QProcessEnvironment::systemEnvironment()) const;

    // Viewable top-level windows of that name and type ("NORMAL", "DIALOG", "POPUP_MENU").
    QList<XWindow> topLevelWindows(const QString& windowName, const QString& type) const;
    // Viewable windows of that name inside other windows (such as tray icons in the tray).
    QList<XWindow> embeddedWindows(const QString& windowName) const;

    bool click(const QPoint& position, int button, int count = 1) const;
    // Gives the window the keyboard focus (there is no window manager to do it) and presses the key.
    bool pressKey(const QString& windowId, const QString& key) const;

    // The text of the primary selection, as a Qt program on this display reads it.
    QString primarySelection() const;

    // The test program started as a helper: answers on standard output and returns its exit code.
    static bool isHelperCall(int argc, char** argv);
    static int runHelper(int argc, char** argv);

private:
    bool startServer(const QDeadlineTimer& deadline);
    // Every named window, from the window tree.
    QList<XWindow> windows() const;
    bool isViewable(const QString& id) const;
    // The first window type atom without its prefix; empty when unset.
    QString windowType(const QString& id) const;
    // Runs one of the X tools on this display; its output.
    QString tool(const QString& program, const QStringList& arguments, bool* succeeded = nullptr) const;
    // "yes" when a Qt program finds a system tray on the display; otherwise what the check gave.
    QString trayCheck() const;
    ProgramRun runHelperOnDisplay(const char* mode) const;

    QTemporaryDir runtime; // for the X programs started here
    TiedProcess server;
    TiedProcess tray;
    QString display;
};
