/*
 * Builds the whole client in the constructor: logging, settings, language, the service channel,
 * tray, themes, network API, VPN controller and pinger, wired by signals and published to QML
 * before the main page loads. The installation checks run later from a single-shot timer, after
 * the window's first frame or at once when no frame will be drawn, and runStartChecks() lets them
 * run only once. The destructor undoes this in order: it stops updates and requests, lets the
 * tunnel go down, saves page data and deletes the pages before the VPN controller.
 */
#include "application.h"

#include "build_info.h"

#include "system_tray.h"
#include "update.h"
#include "api/network_api.h"
#include "base/env.h"
#include "base/logger.h"
#include "base/utils.h"
#include "core/vpn_core.h"
#include "diagnostics/log_list_model.h"
#include "diagnostics/sys_info.h"
#include "locations/combo_box_list_model.h"
#include "locations/multi_ping.h"
#include "service/service_controller.h"
#include "settings/general_settings.h"
#include "theme/classic_theme.h"
#include "theme/modern_theme.h"

#include <QApplication>
#include <QDebug>
#include <QLocale>
#include <QQmlContext>
#include <QQuickWindow>
#include <QSysInfo>
#include <QWindow>

namespace {

// When quitting, the tunnel and then the protection runs get this long each.
const int quitWaitMilliseconds = 5000;

// Prefixes the owner's object name; any message type other than critical or warning is written as
// info.
void logLine(const QObject* owner, QtMsgType type, const QString& text)
{
    const QString line = owner->objectName() + QStringLiteral(": ") + text;
    switch (type) {
    case QtCriticalMsg:
        qCritical().noquote() << line;
        break;
    case QtWarningMsg:
        qWarning().noquote() << line;
        break;
    default:
        qInfo().noquote() << line;
        break;
    }
}

} // namespace

Application::Application(QApplication& application, QObject* parent)
    : QObject(parent)
    , app(application)
    , translator(this)
{
    setObjectName(QStringLiteral("Application"));
    // Each start fires once, 20000 ms later unless changed, and calls requestWirequardData()
    // again.
    accountRetry.setSingleShot(true);
    accountRetry.setInterval(20000);
    connect(&accountRetry, &QTimer::timeout, this, &Application::requestWirequardData);
    // The pages live in the client library's resources.
    Q_INIT_RESOURCE(qml);
    GeneralSettings* settings = GeneralSettings::instance();

    logListModel = new LogListModel(this);
    // Connected before logBanner() writes the first line.
    connect(Logger::instance(), &Logger::logMessageAdded, logListModel, &LogListModel::appendLine);
    logBanner();

    // A first run resets every setting; later runs only force the narrow layout in the classic
    // view.
    if (!settings->initialSetupCompleted())
        settings->resetToDefaults();
    else if (Environment::classicView())
        settings->setWideMode(false);

    connect(settings, &GeneralSettings::languageChanged, this, &Application::onLanguageChanged);
    // Called once by hand so the stored language applies before the pages load; the signal handles
    // later changes.
    onLanguageChanged(settings->language());

    serviceController = new ServiceController(!Environment::themeEditorMode(), this);
    connect(serviceController, &ServiceController::initialConnectionStatusChanged, this, &Application::onInitialConnectionStatusChanged);

    registerQmlTypes();

    update = new Update(this);
    connect(update, &Update::newVersionIsAvailable, this, &Application::newVersionIsAvailable);

    systemTray = new SystemTray(this);
    systemTray->setMainActionsVisible(Environment::classicView());
    // Puts the tray in the Disconnected state before the controller reports any state.
    onConnectionStateChanged(ConnectionState::Disconnected);
    connect(systemTray, &SystemTray::connectDisconnectActionClicked, this, &Application::onConnectDisconnectActionClicked);
    connect(systemTray, &SystemTray::exitActionClicked, this, &Application::onExitActionClicked);
    connect(systemTray, &SystemTray::settingsActionClicked, this, &Application::onSettingsActionClicked);
    connect(systemTray, &SystemTray::triggeredClicked, this, &Application::onTriggeredClicked);

    classicTheme = new ClassicTheme(this);
    serverListModels.publish(engine.rootContext());
    // modernTheme stays null in the classic view, so publishContextProperties() then sets no
    // nStyle.
    if (!Environment::classicView())
        modernTheme = new ModernTheme(settings, this);
    if (Environment::themeEditorMode()) {
        themeViewModels.createModels(this);
        themeViewModels.publish(&engine);
    }

    networkApi = new NetworkApi(this);
    vpnCore = new VpnCore(this);
    multiPing = new MultiPing(this);
    connect(multiPing, &MultiPing::lastRequestFinished, this, &Application::onLastPingRequestFinished);

    // Auto-connect follows the settings here, but checkAdaptersAndService() turns it off when the
    // service is not running.
    vpnCore->setAutoConnect(settings->connectToLastLocation());
    vpnCore->setAutoReconnectionOnError(settings->autoReconnectionOnError());

    connect(vpnCore, &VpnCore::killSwitchEventActivated, this, &Application::onKillSwitchEventActivated);
    connect(vpnCore, &VpnCore::connectionStateChanged, this, &Application::onConnectionStateChanged);
    connect(vpnCore, &VpnCore::vpnConnectionErrorTextChanged, this, &Application::onConnectionErrorShown);
    connect(this, &Application::userLogged, vpnCore, &VpnCore::onUserLogged);
    vpnCore->setNetworkApi(networkApi);
    connect(networkApi, &NetworkApi::requestServerListFinished, this, &Application::onRequestServerListFinished);
    connect(networkApi, &NetworkApi::requestLoginFinished, this, &Application::onRequestLoginFinished);
    connect(networkApi, &NetworkApi::apiRequestWireGuardAccountFinished, this, &Application::onApiRequestWireGuardAccountFinished);
    connect(networkApi, &NetworkApi::apiRequestWireGuardAccountFailed, this, &Application::onApiRequestWireGuardAccountFailed);

    // The names must be set before loadMainPage(), so the pages find them when they are first
    // built.
    publishContextProperties();
    loadMainPage();
    showMainWindow();
    // Needs the window that loadMainPage() created; without one, the figures are never switched.
    followWindowVisibility();
    scheduleStartChecks();
}

Application::~Application()
{
    logLine(this, QtInfoMsg, QStringLiteral("Request to quit"));
    // Dropped first, so no new-version notice arrives while the rest shuts down.
    disconnect(update, nullptr, this, nullptr);
    delete update;
    update = nullptr;
    networkApi->stopRequests();
    // A tunnel that is still up takes time to go down; the window is hidden meanwhile.
    if (vpnCore->isActive()) {
        logLine(this, QtInfoMsg, QStringLiteral("Waiting for a disconnection.."));
        if (QWindow* window = mainWindow())
            window->hide();
    }
    vpnCore->quit(quitWaitMilliseconds);
    // Runs while the pages still exist; they are deleted just below.
    invokeQml("saveUnsavedData");
    serviceController->sendInitCommand();
    logLine(this, QtInfoMsg, QStringLiteral("Stopped"));
    // The pages bind to objects deleted below; they go first.
    engine.clearComponentCache();
    // Each root page is deleted by hand before the engine member is destroyed.
    const QList<QObject*> roots = engine.rootObjects();
    for (QObject* root : roots)
        delete root;
    // Before the service channel, a child made earlier: whatever the controller still sends on
    // its way out must reach the service.
    delete vpnCore;
    vpnCore = nullptr;
}

void Application::logBanner() const
{
    // With no version set, no banner is logged.
    const QString version = QCoreApplication::applicationVersion();
    if (!version.isEmpty()) {
        logLine(this, QtInfoMsg, QStringLiteral("%1 version '%2', branch: '%3', date: '%4', revision: '%5'")
                                     .arg(Environment::displayName(), version, QStringLiteral(VELMORA_BUILD_BRANCH),
                                          QStringLiteral(__DATE__), QStringLiteral(VELMORA_BUILD_REVISION)));
    }
}

void Application::logSystem() const
{
    SysInfo info;
    logLine(this, QtInfoMsg, QStringLiteral("Started on %1, %2 (%3), locale: '%4'")
                                 .arg(detailedOsName(), QSysInfo::currentCpuArchitecture(), info.processorInfo(), QLocale::system().bcp47Name()));
}

void Application::publishContextProperties()
{
    QQmlContext* context = engine.rootContext();
    context->setContextProperty(QStringLiteral("env"), Env::instance());
    context->setContextProperty(QStringLiteral("logListModel"), logListModel);
    context->setContextProperty(QStringLiteral("logger"), Logger::instance());
    context->setContextProperty(QStringLiteral("networkApi"), networkApi);
    context->setContextProperty(QStringLiteral("qmlApp"), this);
    context->setContextProperty(QStringLiteral("settings"), GeneralSettings::instance());
    context->setContextProperty(QStringLiteral("sysInfo"), new SysInfo(this));
    // Both objects are created here and owned by the application object.
    context->setContextProperty(QStringLiteral("tcpComboBoxListModel"), new ComboBoxListModel(true, this));
    context->setContextProperty(QStringLiteral("vpnCore"), vpnCore);
    if (modernTheme)
        context->setContextProperty(QStringLiteral("nStyle"), modernTheme);
    context->setContextProperty(QStringLiteral("uiStyle"), classicTheme);
    // The classic view's theme is the classic one, otherwise the modern one.
    context->setContextProperty(QStringLiteral("theme"), Environment::classicView() ? static_cast<QObject*>(classicTheme) : modernTheme);
}

void Application::loadMainPage()
{
    // For example, the classic view loads qrc:/qml/classic/main.qml.
    const QString page = QStringLiteral("%1/main.qml").arg(Environment::classicView() ? QStringLiteral("classic") : QStringLiteral("modern"));
    engine.load(QUrl(QStringLiteral("qrc:/qml/%1").arg(page)));
}

// The checks ask Windows programs (route, wmic) that can take a second there: the window shows
// its splash first. A hidden or minimized window draws no frame, and some platforms none at all.
void Application::scheduleStartChecks()
{
    startChecks.setSingleShot(true);
    connect(&startChecks, &QTimer::timeout, this, &Application::runStartChecks);
    auto* window = qobject_cast<QQuickWindow*>(mainWindow());
    if (window && window->isVisible() && window->visibility() != QWindow::Minimized) {
        // The first swapped frame starts the checks through a zero timer on a later turn of the
        // event loop; the start below is the fallback if no frame comes.
        firstFrame = connect(window, &QQuickWindow::frameSwapped, this, [this] { startChecks.start(0); }, Qt::QueuedConnection);
        startChecks.start(startChecksLatestMs);
    } else {
        // A hidden or minimized window draws no frame to wait for, so the checks run on the next
        // turn of the event loop.
        startChecks.start(0);
    }
}

void Application::followWindowVisibility()
{
    QWindow* window = mainWindow();
    if (!window)
        return;
    // The figures run only while the window is visible and not minimized; this is recomputed on
    // each visibility change and once right away.
    const auto follow = [this, window] { vpnCore->setFiguresShown(window->isVisible() && window->visibility() != QWindow::Minimized); };
    connect(window, &QWindow::visibilityChanged, vpnCore, follow);
    follow();
}

void Application::runStartChecks()
{
    // Both the frame and the fallback may fire; dropping the frame connection stops it from
    // restarting the timer, and startChecksDone stops a second run.
    disconnect(firstFrame);
    if (startChecksDone)
        return;
    startChecksDone = true;
    logSystem();
    // With no usable adapter, the window is hidden, the tray shows its error menu and
    // startFailed() is emitted; the remaining steps are skipped.
    if (!checkAdaptersAndService()) {
        logLine(this, QtCriticalMsg, QStringLiteral("Cannot find usable network interfaces!"));
        if (QWindow* window = mainWindow())
            window->hide();
        systemTray->showErrorMenu();
        emit startFailed();
        return;
    }
    // The service's status came before the checks, so its handling runs here, after the adapters
    // are known.
    if (initialStatusWaiting)
        onInitialConnectionStatusChanged();
    // In the classic view, the WireGuard data is asked for as soon as the checks pass.
    if (Environment::classicView())
        requestWirequardData();
    // In theme editor mode, the editor gets the theme of the current view and the first-connection
    // handling runs once more.
    if (Environment::themeEditorMode()) {
        themeViewModels.setTheme(Environment::classicView() ? static_cast<Theme*>(classicTheme) : modernTheme);
        onInitialConnectionStatusChanged();
    }
}

bool Application::checkAdaptersAndService()
{
    vpnInterfaceInfo.update(true);
    // No interfaces ends the check with false before the service is looked at.
    adaptersFound = !vpnInterfaceInfo.isEmpty();
    if (!adaptersFound)
        return false;
    vpnInterfaceInfo.report();
    GeneralSettings::instance()->setAdapters(vpnInterfaceInfo.interfaces());

    vpnServiceRunning = Utils::isProcessRunning(Utils::executableName(QStringLiteral("vpn-service"), false));
    // Theme editor mode skips this log line.
    if (!Environment::themeEditorMode())
        logLine(this, vpnServiceRunning ? QtInfoMsg : QtCriticalMsg,
                QStringLiteral("vpn-service is running: %1").arg(Utils::boolText(vpnServiceRunning)));
    // A missing service still returns true, since adapters exist: the pending connection is
    // aborted, auto-connect is turned off, the error is flagged and the status handler runs.
    if (!vpnServiceRunning) {
        serviceController->abortConnection();
        vpnCore->setAutoConnect(false);
        criticalServiceError = true;
        onInitialConnectionStatusChanged();
    }
    return true;
}

bool Application::init()
{
    QString failure;
    // No root objects means the main page failed to load; this is tested before the settings, so
    // only the first failure is logged.
    if (engine.rootObjects().isEmpty())
        failure = QStringLiteral("Cannot initialize QML engine!");
    else if (!GeneralSettings::instance()->isWritable())
        failure = QStringLiteral("Settings are not writeable! Check '%1'").arg(GeneralSettings::instance()->fileName());
    if (failure.isEmpty())
        return true;
    logLine(this, QtCriticalMsg, failure);
    // On failure the tray shows its error menu, so the user still has a way out.
    systemTray->showErrorMenu();
    return false;
}

QString Application::applicationDirPath() const
{
    // Invokable from QML, which cannot reach QCoreApplication directly.
    return QCoreApplication::applicationDirPath();
}
