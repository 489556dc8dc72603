/*
 * Connects the Application object to its QML side. It registers the C++ types and the enum-only
 * holders that QML uses, plus one set of styled controls chosen by view, and finds the main window
 * as the engine's first root object. invokeQml calls a QML function on that window by name;
 * raiseMainWindow and the event handlers rely on it. showMainWindow picks how the window first
 * appears from the start-minimized setting. Each window step logs a critical message and returns
 * when there is no root window yet.
 */
#include "application.h"

#include "api/account.h"
#include "base/env.h"
#include "base/network_protocol.h"
#include "core/protection_check.h"
#include "core/rate_history.h"
#include "core/speed_info.h"
#include "core/vpn_core.h"
#include "locations/location.h"
#include "locations/location_pool.h"
#include "settings/general_settings.h"
#include "settings/start_minimized.h"
#include "theme/dash_circle.h"
#include "theme/rate_graph.h"

#include <QDebug>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QUrl>

namespace {

// Each name is registered from the style's folder as both the QML module and the type, version
// 1.0.
const char* const styleControls[] = {
    "AToolTip", "ATextField", "ATabButton", "ASwitch", "ASpinBox", "ASmallGreyLabel", "ASectionHeader", "ARadioButton", "AMouseAreaHandler",
    "ALabel", "AInputField", "AGreyLabel", "AExtendedMouseArea", "AContextMenu", "AComboBox", "AButton", "ABrightLabel",
};

} // namespace

void Application::registerQmlTypes()
{
    // Only one of the two gauge types is registered, depending on the view.
    if (Environment::classicView())
        qmlRegisterType<DashCircle>("DashCircle", 1, 0, "DashCircle");
    else
        qmlRegisterType<RateGraph>("RateGraph", 1, 0, "RateGraph");
    qmlRegisterType<Location>("Location", 1, 0, "Location");
    qmlRegisterType<LocationPool>("LocationPool", 1, 0, "LocationPool");
    qmlRegisterType<SpeedInfo>("SpeedInfo", 1, 0, "SpeedInfo");
    qmlRegisterType<Account>("Account", 1, 0, "Account");
    qmlRegisterType<ConnectionState>("ConnectionState", 1, 0, "ConnectionState");
    // The uncreatable registrations give QML only their enums; trying to create one there fails
    // with this text.
    const QString onlyEnums = QStringLiteral("Error: only enums");
    qmlRegisterUncreatableMetaObject(NetworkProtocol::staticMetaObject, "NetworkProtocol", 1, 0, "NetworkProtocol", onlyEnums);
    qmlRegisterUncreatableType<VpnCore>("VpnCore", 1, 0, "VpnCore", onlyEnums);
    qmlRegisterUncreatableType<RateHistory>("RateHistory", 1, 0, "RateHistory", onlyEnums);
    qmlRegisterUncreatableType<ProtectionCheck>("ProtectionCheck", 1, 0, "ProtectionCheck", onlyEnums);
    qmlRegisterUncreatableMetaObject(StartMinimized::staticMetaObject, "StartMinimized", 1, 0, "StartMinimized", onlyEnums);
    qRegisterMetaType<ConnectionState::Id>();
    // Registered a second time under the name "Application::Id" so that anything naming the type
    // that way also resolves.
    qRegisterMetaType<ConnectionState::Id>("Application::Id");
    registerStyleControls();
}

void Application::registerStyleControls()
{
    // Example: in the modern view, AButton is loaded from qrc:/qml/modern/n.controls/AButton.qml.
    const QString folder = Environment::classicView() ? QStringLiteral("classic/controls") : QStringLiteral("modern/n.controls");
    for (const char* control : styleControls) {
        const QString name = QString::fromLatin1(control);
        const QUrl url(QStringLiteral("qrc:/qml/%1/%2.qml").arg(folder, name));
        if (url.isRelative()) {
            qWarning().noquote() << QStringLiteral("Application: qmlRegisterType requires absolute URLs.");
            continue;
        }
        qmlRegisterType(url, control, 1, 0, control);
    }
}

QWindow* Application::mainWindow() const
{
    const QList<QObject*> roots = engine.rootObjects();
    // Null when the engine has no root object yet or the first one is not a window.
    QWindow* window = roots.isEmpty() ? nullptr : qobject_cast<QWindow*>(roots.first());
    if (!window)
        qCritical().noquote() << objectName() + QStringLiteral(": Cannot get parent window");
    return window;
}

void Application::invokeQml(const char* function)
{
    QWindow* window = mainWindow();
    if (!window)
        return;
    // The function is looked up by name on the window's meta-object, so it must be a method of the
    // loaded QML root; a missing one is only logged.
    if (!QMetaObject::invokeMethod(window, function))
        qCritical().noquote() << objectName() + QStringLiteral(": Cannot invoke method '%1'").arg(QString::fromLatin1(function));
}

void Application::raiseMainWindow()
{
    // The QML side is asked first, then the window itself is lifted and activated.
    invokeQml("raiseMainWindow");
    QWindow* window = mainWindow();
    if (!window)
        return;
    // Setting and clearing the hint lifts the window above the others.
    if (!(window->flags() & Qt::WindowStaysOnTopHint)) {
        window->setFlag(Qt::WindowStaysOnTopHint, true);
        window->setFlag(Qt::WindowStaysOnTopHint, false);
    }
    window->requestActivate();
}

void Application::showMainWindow()
{
    QWindow* window = mainWindow();
    if (!window)
        return;
    // ToTaskBar minimizes the window, InSystemTray hides it so only the tray icon remains, and any
    // other value shows it normally.
    switch (GeneralSettings::instance()->startMinimized()) {
    case StartMinimized::ToTaskBar:
        window->showMinimized();
        break;
    case StartMinimized::InSystemTray:
        window->hide();
        break;
    default:
        window->show();
        break;
    }
}
