/*
 * Owns the tray icon, its context menu and a flashing timer, and turns connection states into the
 * icon, the menu text and the enabled state. Tray actions and icon clicks are re-emitted as
 * signals. Without a tray nothing is created, and the methods that touch these objects first test
 * a member pointer, so calls are then no-ops. While connecting, disconnecting or reconnecting, the
 * timer swaps the normal icon with a greyed, faded copy made once from the same picture.
 */
#include "system_tray.h"

#include "base/env.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QPixmap>
#include <QTimer>

// The icon lives in the client library's resources, which a static library must register itself.
static void initClientResources()
{
    Q_INIT_RESOURCE(client);
}

namespace {
// The picture sits in the registered resources, so initClientResources must run before it is read.
const char iconResource[] = ":/resources/icons/app/app.png";
const int flashingIntervalMs = 1000;
const int messageDurationMs = 10000;
} // namespace

SystemTray::SystemTray(QObject* parent, bool trayAvailable)
    : QObject(parent)
{
    setObjectName(QStringLiteral("SystemTray"));
    // Without a tray every member pointer stays null, which the other methods test for.
    if (!trayAvailable)
        return;
    initClientResources();
    // From the picture itself: an icon made from a file name first searches the icon engine
    // plugins, a few milliseconds at every start.
    const QImage picture(QString::fromLatin1(iconResource));
    normalIcon = QIcon(QPixmap::fromImage(picture));
    inactiveIcon = QIcon(QPixmap::fromImage(inactiveImage(picture)));

    connectDisconnectAction = new QAction(this);
    connectDisconnectAction->setObjectName(QStringLiteral("connectDisconnectAction"));
    connect(connectDisconnectAction, &QAction::triggered, this, &SystemTray::onConnectDisconnectActionClicked);
    exitAction = new QAction(tr("Quit"), this);
    exitAction->setObjectName(QStringLiteral("exitAction"));
    connect(exitAction, &QAction::triggered, this, &SystemTray::onExitActionClicked);
    settingsAction = new QAction(tr("Settings"), this);
    settingsAction->setObjectName(QStringLiteral("settingsAction"));
    connect(settingsAction, &QAction::triggered, this, &SystemTray::onSettingsActionClicked);

    // The menu has no parent, so the destructor deletes it.
    menu = new QMenu;
    menu->setObjectName(QStringLiteral("menu"));
    menu->addAction(connectDisconnectAction);
    menu->addAction(settingsAction);
    menu->addSeparator();
    menu->addAction(exitAction);

    trayIcon = new QSystemTrayIcon(this);
    trayIcon->setObjectName(QStringLiteral("trayIcon"));
    trayIcon->setContextMenu(menu);
    connect(trayIcon, &QSystemTrayIcon::activated, this, &SystemTray::onSystemTrayIconActivated);

    flashingTimer = new QTimer(this);
    flashingTimer->setObjectName(QStringLiteral("flashingTimer"));
    flashingTimer->setInterval(flashingIntervalMs);
    connect(flashingTimer, &QTimer::timeout, this, &SystemTray::onFlashingTimerTimeout);

    // Gives the connect action its first text and shows the inactive icon before the icon appears.
    setState(ConnectionState::Disconnected);
    trayIcon->show();
}

SystemTray::~SystemTray()
{
    // The tray icon refers to the menu; it goes first.
    delete trayIcon;
    delete menu;
}

// Greys each pixel with weights 11/32, 16/32 and 5/32 for red, green and blue, and keeps a third
// of its alpha. For example, opaque pure red (255, 0, 0, 255) becomes (87, 87, 87, 85).
QImage SystemTray::inactiveImage(const QImage& image)
{
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            const QRgb pixel = line[x];
            const int grey = (11 * qRed(pixel) + 16 * qGreen(pixel) + 5 * qBlue(pixel)) / 32;
            line[x] = qRgba(grey, grey, grey, qAlpha(pixel) / 3);
        }
    }
    return result;
}

void SystemTray::setState(ConnectionState::Id id)
{
    if (!connectDisconnectAction)
        return;
    // This text stays for the states the switch does not rename; Connected and Disconnected
    // replace it with a button label.
    connectDisconnectAction->setText(connectionStateText(id));
    switch (id) {
    case ConnectionState::Disconnected:
        connectDisconnectAction->setText(tr("Connect"));
        connectDisconnectAction->setEnabled(!Environment::themeEditorMode());
        flashingTimer->stop();
        trayIcon->setIcon(inactiveIcon);
        break;
    case ConnectionState::Connected:
        connectDisconnectAction->setText(tr("Disconnect"));
        connectDisconnectAction->setEnabled(true);
        flashingTimer->stop();
        trayIcon->setIcon(normalIcon);
        break;
    // Transitional states disable the action and start flashing; the icon is not set here because
    // the timer changes it every second.
    case ConnectionState::Connecting:
    case ConnectionState::Disconnecting:
    case ConnectionState::Reconnecting:
        connectDisconnectAction->setEnabled(false);
        flashingTimer->start();
        break;
    case ConnectionState::Preparing:
    case ConnectionState::Error:
    case ConnectionState::Unknown:
    default:
        connectDisconnectAction->setEnabled(false);
        flashingTimer->stop();
        trayIcon->setIcon(inactiveIcon);
        break;
    }
}

void SystemTray::setToolTip(const QString& text)
{
    if (trayIcon)
        trayIcon->setToolTip(text);
}

void SystemTray::showMessage(const QString& title, const QString& text)
{
    if (!trayIcon || text.isEmpty())
        return;
    trayIcon->showMessage(title, text, QSystemTrayIcon::Information, messageDurationMs);
}

void SystemTray::setMainActionsVisible(bool visible)
{
    if (!connectDisconnectAction)
        return;
    connectDisconnectAction->setVisible(visible);
    settingsAction->setVisible(visible);
}

void SystemTray::setMenuEnabled(bool enabled)
{
    if (menu)
        menu->setEnabled(enabled);
}

void SystemTray::showErrorMenu()
{
    if (!menu)
        return;
    // clear only detaches the actions, since they belong to this object; setMainActionsVisible and
    // retranslate still reach them.
    menu->clear();
    menu->addAction(exitAction);
}

void SystemTray::retranslate()
{
    // Only Settings and Quit are retranslated here; the connect action gets its text from the next
    // setState, which onLanguageChanged calls right after.
    if (!settingsAction)
        return;
    settingsAction->setText(tr("Settings"));
    exitAction->setText(tr("Quit"));
}

bool SystemTray::isBlinking() const
{
    return flashingTimer && flashingTimer->isActive();
}

bool SystemTray::showsNormalIcon() const
{
    // Compares cache keys, so while flashing the answer alternates with each tick.
    return trayIcon && trayIcon->icon().cacheKey() == normalIcon.cacheKey();
}

void SystemTray::onConnectDisconnectActionClicked()
{
    emit connectDisconnectActionClicked();
}

void SystemTray::onExitActionClicked()
{
    emit exitActionClicked();
}

void SystemTray::onSettingsActionClicked()
{
    emit settingsActionClicked();
}

void SystemTray::onSystemTrayIconActivated(QSystemTrayIcon::ActivationReason reason)
{
    // A disabled menu, as after Quit, also makes clicks on the icon do nothing.
    if (!menu || !menu->isEnabled())
        return;
    switch (reason) {
    case QSystemTrayIcon::Context:
        // Some trays send Context while the menu is already open; keep it under the cursor.
        if (menu->isVisible())
            menu->popup(QCursor::pos());
        else
            menu->hide();
        break;
    case QSystemTrayIcon::Trigger:
        emit triggeredClicked();
        break;
    default:
        break;
    }
}

void SystemTray::onFlashingTimerTimeout()
{
    if (!trayIcon)
        return;
    // flashToggle carries over between flashing runs, so a run can start on either icon.
    trayIcon->setIcon(flashToggle ? inactiveIcon : normalIcon);
    flashToggle = !flashToggle;
}
