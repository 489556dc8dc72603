#pragma once

#include "adapters/vpn_interface_info.h"
#include "api/account.h"
#include "api/wireguard_account.h"
#include "base/connection_state.h"
#include "base/network_protocol.h"
#include "base/server.h"
#include "locations/server_list_models.h"
#include "theme/theme_view_models.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QQmlApplicationEngine>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QTranslator>

class ClassicTheme;
class LogListModel;
class ModernTheme;
class MultiPing;
class NetworkApi;
class QApplication;
class QWindow;
class ServiceController;
class SystemTray;
class Update;
class VpnCore;

// The client's one application object: creates every subsystem, wires them together, publishes
// them to the pages and shuts them down in order ("qmlApp" in QML).
class Application : public QObject
{
    Q_OBJECT

public:
    // The style's controls ("ALabel", "AInputField", ...) as QML types of the current look.
    static void registerStyleControls();
    explicit Application(QApplication& application, QObject* parent = nullptr);
    ~Application() override;

    // Whether the start-up came out usable; logs the reason when not. The checks of the
    // installation (adapters, the service) come after the window's first frame: startFailed()
    // when they find nothing usable, startChecked() once they ran.
    bool init();
    bool startChecked() const { return startChecksDone; }

    // The height the pages are designed for, in logical pixels.
    static int referenceWindowHeight() { return 650; }

    VpnCore* connectionController() const { return vpnCore; }
    ServerListModels* serverLists() { return &serverListModels; }
    SystemTray* tray() const { return systemTray; }
    QQmlApplicationEngine* qmlEngine() { return &engine; }
    bool serviceErrorDetected() const { return criticalServiceError; }
    // Tests shorten the wait before an empty server list is asked for again.
    void setServerListRetryDelay(int milliseconds) { serverListRetryMs = milliseconds; }
    // …and before a failed account request is made again.
    void setAccountRetryDelay(int milliseconds) { accountRetry.setInterval(milliseconds); }
    // A failed account request is asked again this many times before the user is told.
    static constexpr int accountRetries = 3;
    // The installation's checks run at the window's first frame, at the latest after this.
    static constexpr int startChecksLatestMs = 1000;
    // The least time between two latency probes of the whole list.
    static constexpr int latencyRefreshMs = 60000;

signals:
    void userLogged(bool logged);
    // No usable network adapter: the program cannot work and ends.
    void startFailed();

public slots:
    void onExitActionClicked();
    void requestWirequardData();
    void newVersionIsAvailable(const QString& newVersion);
    void onKillSwitchEventActivated();
    void onMessageReceived(const QString& message);
    void onApiRequestWireGuardAccountFinished(const WireGuardAccount& wireGuardAccount);
    void onApiRequestWireGuardAccountFailed(const QString& error);
    void onConnectDisconnectActionClicked();
    void onConnectionStateChanged(ConnectionState::Id connectionStateId);
    void onConnectionErrorShown(const QString& text);
    void onInitialConnectionStatusChanged();
    void onLanguageChanged(const QString& language);
    void onLastPingRequestFinished(const QStringList& data);
    void onRequestLoginFinished(const QString& errorMessage);
    void onRequestServerListFinished(const Servers& servers);
    void onSettingsActionClicked();
    void onShowMinimizedMessage();
    void onTriggeredClicked();

public:
    Q_INVOKABLE QString applicationDirPath() const;
    Q_INVOKABLE bool wireGuardIsSupported() const;
    Q_INVOKABLE int windowHeight() const { return referenceWindowHeight(); }
    Q_INVOKABLE void checkForNewUpdate();
    Q_INVOKABLE void scheduleMinimizedMessage();
    Q_INVOKABLE void setFavorite(const QString& serverId, bool set);
    Q_INVOKABLE Account* account() { return &userAccount; }
    Q_INVOKABLE void loginPassed();
    Q_INVOKABLE void logout();
    // The server lists ask for fresh latencies while they are shown: probes go out when the last
    // ones are older than a minute and none are under way.
    Q_INVOKABLE void refreshLatencies();

    // The tray's words for a change of state: the place and the transport when they are known.
    static QString trayMessage(ConnectionState::Id state, const Server& server, NetworkProtocol::Value protocol);
    // The recommended servers: one per country, in the order of the ping answers, at most eight.
    static Servers recommendedServers(const Servers& servers, const QStringList& pingResults, int limit = 8);
    // "address:milliseconds" answers of the probes by address; a probe without answer is noAnswer.
    static QHash<QString, int> latenciesOf(const QStringList& pingResults);

private:
    void logBanner() const;
    // The system line of the banner: asks Windows for the processor, so it waits for the window.
    void logSystem() const;
    void registerQmlTypes();
    void publishContextProperties();
    void loadMainPage();
    bool checkAdaptersAndService();
    void scheduleStartChecks();
    // The connection's live figures tick only while the window can show them.
    void followWindowVisibility();
    void runStartChecks();
    void showMainWindow();
    void raiseMainWindow();
    QWindow* mainWindow() const;
    void invokeQml(const char* function);

    QApplication& app;
    Account userAccount;
    ServerListModels serverListModels;
    ThemeViewModels themeViewModels;
    ConnectionState::Id lastTrayState = ConnectionState::Unknown;
    // The server of the last Connected, named when the tunnel goes down.
    Server lastConnectedServer;
    LogListModel* logListModel = nullptr;
    MultiPing* multiPing = nullptr;
    // When the last probes ended; probes under way, and whether they only refresh the latencies.
    QElapsedTimer latenciesAge;
    bool probesRunning = false;
    bool probesRefreshOnly = false;
    NetworkApi* networkApi = nullptr;
    QQmlApplicationEngine engine;
    QTranslator translator;
    ServiceController* serviceController = nullptr;
    SystemTray* systemTray = nullptr;
    ClassicTheme* classicTheme = nullptr;
    ModernTheme* modernTheme = nullptr;
    Update* update = nullptr;
    VpnCore* vpnCore = nullptr;
    VpnInterfaceInfo vpnInterfaceInfo;
    bool criticalServiceError = false;
    bool vpnServiceRunning = false;
    bool adaptersFound = false;
    int serverListRetryMs = 20000;
    QTimer accountRetry;
    int accountRetriesLeft = accountRetries;
    // Set once the first-connection work has run for this application object.
    bool initialStatusHandled = false;
    // The checks of the installation: after the window's first frame, at the latest when this fires.
    QTimer startChecks;
    QMetaObject::Connection firstFrame;
    bool startChecksDone = false;
    // The service answered before the checks ran: its first-connection work follows them.
    bool initialStatusWaiting = false;
};
