/*
 * Drives the client's pages like a user and saves a PNG of each moment for the documentation. Each
 * step finds QML items by object name through page, clicks or types, polls a condition while
 * events run, waits for animations, then saves; every step returns bool, and fail() records the
 * step that stopped, so chains of && end at the first failure and failure() names it. runModern
 * goes through login, sign-in, the disconnected and connected pages, server list, settings, wide
 * mode, dialogs, logs, a server switch, another language, a notice, an error and an automatic
 * attempt, in dark and light looks; runClassic takes a shorter path. Credentials and server
 * addresses come from the testbed's environment variables.
 */
#include "tour.h"

#include "app/application.h"
#include "core/protection_check.h"
#include "core/vpn_core.h"
#include "settings/general_settings.h"

#include <QPixmap>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>
#include <QTextStream>

namespace {

// 30 s for pages to appear, 60 s for anything that waits on the tunnel.
const int pageTimeout = 30000;
const int tunnelTimeout = 60000;
// Dialogs fade in over 180 ms, the splash screen fades out over 300 ms.
const int animationsMs = 700;
// The slim window's width; the wide one grows past it.
const int slimWidth = 540;

// An unset variable gives an empty string, which no shown IP or field will match.
QString testbed(const char* name)
{
    return qEnvironmentVariable(name);
}

} // namespace

Tour::Tour(Application& application, const QString& folder)
    : app(application)
    , page(application.qmlEngine())
    , folder(folder)
{
}

// Always returns false so it can end a chain; a later failure overwrites the recorded step.
bool Tour::fail(const QString& step)
{
    failedStep = step;
    return false;
}

// Polls every 50 ms with qWait, which runs events so the pages keep changing; the condition is
// checked at least once, and the step fails once more than timeoutMs have passed.
bool Tour::waitFor(const std::function<bool()>& condition, int timeoutMs, const QString& step)
{
    QElapsedTimer waited;
    waited.start();
    while (!condition()) {
        if (waited.elapsed() > timeoutMs)
            return fail(step);
        QTest::qWait(50);
    }
    return true;
}

bool Tour::click(const QString& name, const QString& within)
{
    // A failed click is recorded as "click " plus the name; the || still returns false.
    return page.click(name, within) || fail(QStringLiteral("click ") + name);
}

bool Tour::settle(const QString& name, const QString& within)
{
    // After the item shows, the fades get animationsMs, so the picture is not taken mid-animation.
    if (!waitFor([&] { return page.shown(name, within); }, pageTimeout, name + QStringLiteral(" shown")))
        return false;
    QTest::qWait(animationsMs);
    return true;
}

bool Tour::save(const QString& picture)
{
    QQuickWindow* window = page.window();
    // The pointer goes outside the window, so that no hover highlight or tool tip stays.
    QTest::mouseMove(window, QPoint(-20, -20));
    QTest::qWait(300);
    // The picture's name plus .png inside the output folder; save picks the format from that
    // suffix.
    const QString file = folder.filePath(picture + QStringLiteral(".png"));
    // The offscreen platform's backing store cannot hand out its image (Qt 5.15), so the grab,
    // which still renders the frame, comes back empty there; the screen reads that store instead.
    QImage grabbed = window->grabWindow();
    if (grabbed.isNull())
        grabbed = window->screen()->grabWindow(window->winId()).toImage();
    if (!grabbed.save(file))
        return fail(QStringLiteral("save ") + file);
    QTextStream(stderr) << "screenshot-tour: " << file << '\n';
    return true;
}

bool Tour::signIn()
{
    // The tunnel of the connected pictures; chosen first, so that every settings picture shows it.
    GeneralSettings* settings = GeneralSettings::instance();
    settings->setNetworkProtocol(NetworkProtocol::OpenVpnUdp);
    // Port 1194 is looked up in the list of UDP ports and chosen by its index.
    settings->setUdpPortIndex(GeneralSettings::allUdpPorts().indexOf(1194));
    // Types the testbed user and password; sign-in is done once the credentials are valid and the
    // login page has gone.
    return (page.type(QStringLiteral("userNameField"), testbed("VELMORA_TESTBED_USER")) || fail(QStringLiteral("user name field")))
        && (page.type(QStringLiteral("passwordField"), testbed("VELMORA_TESTBED_PASSWORD")) || fail(QStringLiteral("password field")))
        && click(QStringLiteral("loginButton"))
        && waitFor([&] { return settings->vaildCredentials() && !page.shown(QStringLiteral("loginPage")); },
                   pageTimeout, QStringLiteral("sign-in"));
}

bool Tour::disconnectedPageReady()
{
    VpnCore* core = app.connectionController();
    const QString home = testbed("VELMORA_TESTBED_CLIENT_IP");
    // The nearest server is chosen once the feed and the pings are in; the public IP is the home one.
    return waitFor([&] { return core->state() == ConnectionState::Disconnected && !core->currentServer().ip.isEmpty()
                                && page.text(QStringLiteral("currentIpText")).contains(home)
                                && !page.text(QStringLiteral("currentLocation")).isEmpty(); },
                   pageTimeout, QStringLiteral("disconnected page"))
        && settle(QStringLiteral("connectButton"));
}

bool Tour::connectToNearest()
{
    VpnCore* core = app.connectionController();
    // The same button connects and, in disconnect, disconnects.
    if (!click(QStringLiteral("connectButton")))
        return false;
    // Past the client's own check of the tunnel, whose answer the page shows.
    return waitFor([&] { return core->state() == ConnectionState::Connected
                                && page.text(QStringLiteral("currentIpText")).contains(core->currentServer().ip)
                                && !page.text(QStringLiteral("currentLocation")).isEmpty()
                                && core->protection()->state() != ProtectionCheck::Checking; },
                   tunnelTimeout, QStringLiteral("connected page"))
        && settle(QStringLiteral("connectButton"));
}

bool Tour::disconnect()
{
    return click(QStringLiteral("connectButton")) && disconnectedPageReady();
}

bool Tour::modernPages(const QString& look)
{
    // E.g. "modern-dark-", so files such as modern-dark-connection.png.
    const QString prefix = QStringLiteral("modern-") + look + QLatin1Char('-');
    VpnCore* core = app.connectionController();
    GeneralSettings* settings = GeneralSettings::instance();
    if (!disconnectedPageReady() || !save(prefix + QStringLiteral("connection")))
        return false;

    // All servers, the nearest server's country open.
    const QString country = QStringLiteral("countryRow_") + core->currentServer().countryCode.toLower();
    const QString list = QStringLiteral("allServersList");
    if (!click(QStringLiteral("menuServerList")) || !click(QStringLiteral("allServersTab")) || !settle(list))
        return false;
    // If the current server's row is hidden, its country row, with the lower-case code, is opened
    // first.
    if (!page.shown(QStringLiteral("serverRow_") + core->currentServer().ip, list) && !click(country, list))
        return false;
    if (!settle(QStringLiteral("serverRow_") + core->currentServer().ip, list) || !save(prefix + QStringLiteral("servers"))
        || !click(QStringLiteral("menuServerList")))
        return false;

    if (!click(QStringLiteral("menuSettings")) || !settle(QStringLiteral("settingsPage")))
        return false;
    QQuickItem* flickable = page.item(QStringLiteral("settingsFlickable"));
    // Scrolls the settings to the top; setProperty returns false if the item has no contentY.
    if (!flickable || !flickable->setProperty("contentY", 0) || !save(prefix + QStringLiteral("settings")))
        return false;

    // The settings stay open beside the connection page in the wide window.
    if (!click(QStringLiteral("menuWideScreen"))
        || !waitFor([&] { return settings->wideMode() && page.window()->width() > slimWidth; }, pageTimeout, QStringLiteral("wide mode"))
        || !settle(QStringLiteral("settingsPage")) || !save(prefix + QStringLiteral("wide")))
        return false;
    if (!click(QStringLiteral("menuWideScreen"))
        || !waitFor([&] { return !settings->wideMode() && page.shown(QStringLiteral("vpnPage")); }, pageTimeout, QStringLiteral("slim mode")))
        return false;

    // The dialogs of the menu, and the log window (Shift+L).
    const auto dialog = [&](const QString& entry, const QString& shownItem, const QString& close, const QString& name) {
        return click(entry) && settle(close) && save(prefix + name) && click(close)
            && waitFor([&] { return !page.shown(shownItem); }, pageTimeout, name + QStringLiteral(" closed"));
    };
    if (!dialog(QStringLiteral("menuAbout"), QStringLiteral("aboutDialog"), QStringLiteral("aboutCloseButton"), QStringLiteral("about"))
        || !dialog(QStringLiteral("menuAccount"), QStringLiteral("accountDialog"), QStringLiteral("accountCloseButton"), QStringLiteral("account"))
        || !dialog(QStringLiteral("menuFeedback"), QStringLiteral("bugReportDialog"), QStringLiteral("feedbackCancelButton"),
                   QStringLiteral("feedback")))
        return false;
    // Shift+L opens the log window.
    QTest::keyClick(page.window(), Qt::Key_L, Qt::ShiftModifier);
    return settle(QStringLiteral("logCloseButton")) && save(prefix + QStringLiteral("logs")) && click(QStringLiteral("logCloseButton"))
        && waitFor([&] { return !page.shown(QStringLiteral("logWindow")); }, pageTimeout, QStringLiteral("logs closed"));
}

bool Tour::momentsOfTheConnection(const QString& look)
{
    const QString prefix = QStringLiteral("modern-") + look + QLatin1Char('-');
    VpnCore* core = app.connectionController();
    GeneralSettings* settings = GeneralSettings::instance();

    // The other server is whichever testbed server IP differs from the current one; if both
    // differ, the second wins.
    QString other;
    for (const char* name : {"VELMORA_TESTBED_SERVER_IP", "VELMORA_TESTBED_SERVER2_IP"}) {
        if (testbed(name) != core->currentServer().ip)
            other = testbed(name);
    }
    const QString list = QStringLiteral("allServersList");
    if (!click(QStringLiteral("menuServerList")) || !click(QStringLiteral("allServersTab")) || !settle(list))
        return false;
    const QString row = QStringLiteral("serverRow_") + other;
    if (!page.shown(row, list)) {
        QQuickItem* item = nullptr;
        // Opens country rows in this order while the wanted row is still hidden; a country whose
        // row is missing is skipped.
        for (const QString& code : {QStringLiteral("nl"), QStringLiteral("de"), QStringLiteral("se"), QStringLiteral("ch")}) {
            if (!page.shown(row, list) && (item = page.item(QStringLiteral("countryRow_") + code, list)))
                page.click(item->objectName(), list);
        }
    }
    // The picture is taken as soon as a switch has started.
    if (!click(row, list)
        || !waitFor([&] { return !core->switchingTo().isEmpty(); }, pageTimeout, QStringLiteral("switch started"))
        || !save(prefix + QStringLiteral("switching")))
        return false;
    if (!waitFor([&] { return core->state() == ConnectionState::Connected && core->switchingTo().isEmpty()
                              && page.text(QStringLiteral("currentIpText")).contains(other); },
                 tunnelTimeout, QStringLiteral("switched"))
        || !settle(QStringLiteral("connectButton")))
        return false;

    // French for one picture, then back to English.
    settings->setLanguage(QStringLiteral("fr"));
    if (!settle(QStringLiteral("connectButton")) || !save(prefix + QStringLiteral("french")))
        return false;
    settings->setLanguage(QStringLiteral("en"));

    // The notice as it comes after a tunnel that could not be brought back.
    QObject* notice = page.item(QStringLiteral("killSwitchDialog"));
    // The notice is opened and closed by invoking its methods; any failure here is recorded as
    // "kill-switch notice".
    if (!notice || !QMetaObject::invokeMethod(notice, "open") || !settle(QStringLiteral("killSwitchReconnectButton"))
        || !save(prefix + QStringLiteral("kill-switch")) || !QMetaObject::invokeMethod(notice, "close"))
        return fail(QStringLiteral("kill-switch notice"));
    if (!waitFor([&] { return !page.shown(QStringLiteral("killSwitchDialog")); }, pageTimeout, QStringLiteral("notice closed"))
        || !disconnect())
        return false;

    const QString password = settings->password();
    // A wrong password makes the connect attempt end in an error; the real one is put back
    // whatever the outcome.
    settings->setPassword(QStringLiteral("not the password"));
    const bool refused = click(QStringLiteral("connectButton")) && settle(QStringLiteral("connectionErrorRemedy"))
        && save(prefix + QStringLiteral("error"));
    settings->setPassword(password);
    // The user's next action takes the error away.
    core->disconnectFromVpn();
    if (!refused || !waitFor([&] { return core->state() == ConnectionState::Disconnected; }, tunnelTimeout, QStringLiteral("error cleared")))
        return false;

    // The automatic choice of transport at its first attempt, held on screen by a server address
    // that never answers (the page keeps the chosen place's name); the chosen server afterwards.
    const Server chosen = core->currentServer();
    settings->setAutomaticProtocol(true);
    core->setVpnServerIp(testbed("VELMORA_TESTBED_SILENT_IP"), QStringLiteral("Silent"));
    const bool tried = click(QStringLiteral("connectButton"))
        && waitFor([&] { return !core->tryingTransport().isEmpty(); }, pageTimeout, QStringLiteral("automatic attempt"))
        && save(prefix + QStringLiteral("automatic"));
    // Stops the attempt and restores the settings even when it did not start, so the tour
    // continues from the chosen server.
    core->disconnectFromVpn();
    const bool stopped = waitFor([&] { return core->state() == ConnectionState::Disconnected; }, tunnelTimeout, QStringLiteral("attempt stopped"));
    settings->setAutomaticProtocol(false);
    core->setVpnServerIp(chosen.ip, chosen.name);
    return tried && stopped;
}

bool Tour::splashGone()
{
    // The window must exist and be visible, and the splash screen gone.
    return waitFor([&] { return page.window() && page.window()->isVisible() && !page.shown(QStringLiteral("splashScreen")); },
                   pageTimeout, QStringLiteral("start"));
}

bool Tour::runModern()
{
    GeneralSettings* settings = GeneralSettings::instance();
    // A first start: the dark look.
    if (!splashGone() || !settle(QStringLiteral("loginButton")) || !save(QStringLiteral("modern-dark-login")))
        return false;
    settings->setDarkMode(false);
    if (!settle(QStringLiteral("loginButton")) || !save(QStringLiteral("modern-light-login")))
        return false;
    settings->setDarkMode(true);
    // The pages are taken disconnected in dark before connecting.
    if (!signIn() || !modernPages(QStringLiteral("dark")))
        return false;

    if (!connectToNearest() || !save(QStringLiteral("modern-dark-connected")))
        return false;
    if (!click(QStringLiteral("menuDarkMode"))
        || !waitFor([&] { return !settings->darkMode(); }, pageTimeout, QStringLiteral("light look"))
        || !settle(QStringLiteral("connectButton")) || !save(QStringLiteral("modern-light-connected")))
        return false;
    // momentsOfTheConnection ends disconnected, so the disconnected page is awaited before the
    // pages are taken again in light.
    return momentsOfTheConnection(QStringLiteral("light")) && disconnectedPageReady() && modernPages(QStringLiteral("light"));
}

// The classic run: login, disconnected, connected, then disconnect.
bool Tour::runClassic()
{
    if (!splashGone() || !settle(QStringLiteral("loginButton")) || !save(QStringLiteral("classic-login")))
        return false;
    if (!signIn() || !disconnectedPageReady() || !save(QStringLiteral("classic-disconnected")))
        return false;
    if (!connectToNearest() || !save(QStringLiteral("classic-connected")))
        return false;
    return disconnect();
}
