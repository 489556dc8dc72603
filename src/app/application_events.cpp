/*
 * Handles the Application object's reactions to tray actions, network replies, connection-state
 * changes and probe results, and passes user-facing steps to the QML window through invokeQml.
 * Fetching the account runs through requestWirequardData and the two account callbacks, which
 * share accountRetry and accountRetriesLeft to repeat a failed request a limited number of times;
 * logout resets the same pair. A new server list fills the full and recent models and starts a
 * probe. The probe's answers, through onLastPingRequestFinished, set latencies in all three
 * models, and they rebuild the recommended list unless refreshLatencies set probesRefreshOnly.
 * Tray balloons and tooltips come from onConnectionStateChanged, which keeps lastTrayState and
 * lastConnectedServer between calls.
 */
#include "application.h"

#include "system_tray.h"
#include "update.h"
#include "adapters/protocol_support.h"
#include "api/network_api.h"
#include "base/env.h"
#include "core/vpn_core.h"
#include "locations/multi_ping.h"
#include "settings/general_settings.h"
#include "vpn/wireguard_credentials.h"

#include <QApplication>
#include <QDebug>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

// Order matters: the updater is disallowed before quitting, so an update dialog still open in
// newVersionIsAvailable cannot start the installer afterwards, and the tray menu is disabled so no
// further action can be picked while the event loop winds down.
void Application::onExitActionClicked()
{
    update->setUpdaterAllowed(false);
    systemTray->setMenuEnabled(false);
    QCoreApplication::quit();
}

void Application::requestWirequardData()
{
    GeneralSettings* settings = GeneralSettings::instance();
    // Nothing is requested without stored valid credentials or in theme editor mode; otherwise the
    // old WireGuard credentials are cleared first, so none from an earlier account outlive the new
    // request.
    if (!settings->vaildCredentials() || Environment::themeEditorMode())
        return;
    WireGuardCredentials::clear();
    networkApi->requestWireGuardAccount(settings->userName(), settings->password());
}

void Application::newVersionIsAvailable(const QString& newVersion)
{
    // An empty version means there is nothing to offer; the dialog's buttons only decide whether
    // the installer starts.
    if (newVersion.isEmpty())
        return;
    QMessageBox box(QMessageBox::Information, Environment::displayName(),
                    tr("New version found.\nDo you want to update to version %1?").arg(newVersion));
    QPushButton* updateButton = box.addButton(tr("Update"), QMessageBox::AcceptRole);
    box.addButton(tr("Skip"), QMessageBox::RejectRole);
    box.setDefaultButton(updateButton);
    if (!Environment::classicView())
        box.setStyleSheet(QStringLiteral("QLabel{font-size: 14px;} QPushButton{width:120px; height:28px; font-size: 14px;}"));
    box.exec();
    // The dialog is modal and runs its own event loop, so the updater can be gone or disallowed by
    // the time it closes, for example by the Quit action; both are checked again after exec.
    if (box.clickedButton() != updateButton || !update || !update->updaterAllowed())
        return;
    qInfo().noquote() << objectName() + QStringLiteral(": Close app and start installer");
    update->startUpdater();
    QCoreApplication::quit();
}

void Application::onKillSwitchEventActivated()
{
    raiseMainWindow();
}

void Application::onMessageReceived(const QString& message)
{
    Q_UNUSED(message)
    qInfo().noquote() << objectName() + QStringLiteral(": Message to show app on top");
    raiseMainWindow();
}

void Application::onApiRequestWireGuardAccountFinished(const WireGuardAccount& wireGuardAccount)
{
    // A success ends any pending retry and refills the retry count for the next run of failures.
    accountRetry.stop();
    accountRetriesLeft = accountRetries;
    // The WireGuard account is copied into userAccount through a temporary Account without a
    // parent; userLogged carries true only when the account has a user name.
    const Account received(wireGuardAccount, nullptr);
    userAccount.assign(received);
    emit userLogged(!userAccount.userName().isEmpty());
}

// The request failed, which says nothing about the user: the account shown, a held kill switch and
// the sign-in stay as they are, and the request is made again.
void Application::onApiRequestWireGuardAccountFailed(const QString& error)
{
    qWarning().noquote() << objectName() + QStringLiteral(": The account could not be fetched: %1").arg(error);
    // Worked example: with accountRetries at 3, the first three failures in a row each take one
    // from accountRetriesLeft and start accountRetry; the fourth finds 0, refills the count and
    // shows the tray message instead.
    if (accountRetriesLeft > 0) {
        --accountRetriesLeft;
        qInfo().noquote() << objectName() + QStringLiteral(": Asking for the account again in %1 s").arg(accountRetry.interval() / 1000.0);
        accountRetry.start();
        return;
    }
    accountRetriesLeft = accountRetries;
    systemTray->showMessage(Environment::displayName(),
                            tr("Your account details could not be fetched (%1). WireGuard cannot connect without them; "
                               "check your internet connection, then sign in again.").arg(error));
}

void Application::onConnectDisconnectActionClicked()
{
    invokeQml("triggerVpnState");
}

void Application::onConnectionStateChanged(ConnectionState::Id connectionStateId)
{
    // The tray icon follows every call, even a repeated state; the tooltip and balloon below
    // change only when the state differs from lastTrayState.
    systemTray->setState(connectionStateId);
    if (connectionStateId == lastTrayState)
        return;
    const ConnectionState::Id previous = lastTrayState;
    lastTrayState = connectionStateId;

    // States other than Connected and Disconnected leave message and tooltip empty, and an empty
    // message shows no balloon because SystemTray::showMessage ignores empty text.
    QString message;
    QString toolTip;
    if (connectionStateId == ConnectionState::Disconnected) {
        // Between two servers of a switch: the next balloon says where the tunnel went.
        if (!vpnCore || vpnCore->switchingTo().isEmpty())
            message = trayMessage(connectionStateId, lastConnectedServer, NetworkProtocol::OpenVpnUdp);
        // Cleared so that a second Disconnected without a Connected in between names no server.
        lastConnectedServer = Server();
        toolTip = tr("Disconnected");
    } else if (connectionStateId == ConnectionState::Connected) {
        toolTip = tr("Connected");
        const Server server = vpnCore ? vpnCore->currentServer() : Server();
        message = trayMessage(connectionStateId, server, vpnCore ? vpnCore->currentProtocol() : NetworkProtocol::OpenVpnUdp);
        // The server connected to stands for the location.
        if (!server.ip.isEmpty()) {
            toolTip += QStringLiteral(": %1").arg(displayName(server));
            serverListModels.recent()->appendRecentServer(server);
            lastConnectedServer = server;
        }
    }
    systemTray->setToolTip(toolTip);
    // No balloon appears when notifications are off or on the first change after start, while
    // previous is still Unknown.
    if (GeneralSettings::instance()->showNotifications() && previous != ConnectionState::Unknown)
        systemTray->showMessage(QString(), message);
}

void Application::onConnectionErrorShown(const QString& text)
{
    // Only an error the page shows; a passing word ("Auto reconnection") gets no balloon.
    if (!text.isEmpty() && vpnCore && text == vpnCore->errorText() && GeneralSettings::instance()->showNotifications())
        systemTray->showMessage(tr("Connection error"), text);
}

// The place is empty without a server address; otherwise it is the display name with the city
// appended when known. A city of Berlin gives "<name>, Berlin" and "Connected to <name>, Berlin
// over <protocol>". Other states give an empty string.
QString Application::trayMessage(ConnectionState::Id state, const Server& server, NetworkProtocol::Value protocol)
{
    const QString place = server.ip.isEmpty() ? QString()
        : server.city.isEmpty() ? displayName(server) : QStringLiteral("%1, %2").arg(displayName(server), server.city);
    if (state == ConnectionState::Connected)
        return place.isEmpty() ? tr("Connected") : tr("Connected to %1 over %2").arg(place, networkProtocolName(protocol, false));
    if (state == ConnectionState::Disconnected)
        return place.isEmpty() ? tr("Disconnected") : tr("Disconnected from %1").arg(place);
    return QString();
}

void Application::onInitialConnectionStatusChanged()
{
    // The steps run once; every later call returns at once.
    if (initialStatusHandled)
        return;
    // The repair and the first requests need the checks' answers (adapters, a running service).
    if (!startChecksDone) {
        // Records that the status came before the start checks finished and returns without
        // setting initialStatusHandled, so a later call still runs the steps.
        initialStatusWaiting = true;
        return;
    }
    // The protection state is repaired before the network requests go out; the update check runs
    // here only in the classic view.
    vpnCore->repairProtectionState();
    networkApi->doRequests();
    if (Environment::classicView())
        checkForNewUpdate();
    if (criticalServiceError && !Environment::themeEditorMode())
        invokeQml("setCriticalServiceError");
    initialStatusHandled = true;
}

void Application::onLanguageChanged(const QString& language)
{
    // The old translator is removed first, so a failed load or a switch to English falls back to
    // the built-in texts instead of keeping the previous language.
    QCoreApplication::removeTranslator(&translator);
    // Empty: only the texts again; English: the built-in texts.
    if (!language.isEmpty() && language != QLatin1String("en")) {
        const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
        if (translator.load(Environment::translationFileName(language, false), folder))
            QCoreApplication::installTranslator(&translator);
        else
            qWarning().noquote() << objectName() + QStringLiteral(": Can't install translator for language: '%1' from '%2'").arg(language, folder);
    }
    // The QML texts are retranslated every time; the tray and core parts only once both exist, so
    // a call before they are created only updates QML.
    engine.retranslate();
    if (systemTray && vpnCore) {
        systemTray->retranslate();
        systemTray->setState(vpnCore->state());
        vpnCore->retranslate();
        emit Env::instance()->languageChanged();
    }
}

// Walks pingResults in their given order, taking the address before the first colon. A server is
// kept only when serverByIp returns one with exactly that address and its country is not yet
// taken, stopping at limit servers. Example: entries for two servers in one country, then one in
// another, with limit 2, give the first server and the third.
Servers Application::recommendedServers(const Servers& servers, const QStringList& pingResults, int limit)
{
    Servers chosen;
    QStringList countries;
    for (const QString& entry : pingResults) {
        if (chosen.size() >= limit)
            break;
        const QString address = entry.section(QLatin1Char(':'), 0, 0);
        const Server server = serverByIp(servers, address);
        if (server.ip.isEmpty() || server.ip != address || countries.contains(server.countryCode))
            continue;
        countries.append(server.countryCode);
        chosen.append(server);
    }
    return chosen;
}

QHash<QString, int> Application::latenciesOf(const QStringList& pingResults)
{
    QHash<QString, int> latencies;
    for (const QString& entry : pingResults) {
        bool ok = false;
        const uint value = entry.section(QLatin1Char(':'), 1, 1).toUInt(&ok);
        if (!ok)
            continue;
        latencies.insert(entry.section(QLatin1Char(':'), 0, 0),
                         value == MultiPing::recordedValue(false, 0) ? ServerListModel::noAnswer : int(qMin<uint>(value, 99999)));
    }
    return latencies;
}

void Application::onLastPingRequestFinished(const QStringList& data)
{
    // latenciesAge restarts when results arrive, and this starts the wait that refreshLatencies
    // checks.
    probesRunning = false;
    latenciesAge.start();
    // A refresh only updates the figures: the recommended list, and with it a choice, stays.
    if (!probesRefreshOnly)
        serverListModels.recommended()->createServerList(recommendedServers(serverListModels.full()->serverList(), data));
    probesRefreshOnly = false;
    // All three models get the same figures, keyed by address.
    const QHash<QString, int> latencies = latenciesOf(data);
    serverListModels.recommended()->setLatencies(latencies);
    serverListModels.full()->setLatencies(latencies);
    serverListModels.recent()->setLatencies(latencies);
}

void Application::refreshLatencies()
{
    const Servers& servers = serverListModels.full()->serverList();
    // Skipped while a probe runs, when there are no servers, or less than latencyRefreshMs after
    // the last results; before any results latenciesAge is invalid and does not hold the probe
    // back.
    if (probesRunning || servers.isEmpty() || (latenciesAge.isValid() && latenciesAge.elapsed() < latencyRefreshMs))
        return;
    qInfo().noquote() << objectName() + QStringLiteral(": Probing %1 servers for their latency").arg(servers.size());
    probesRunning = true;
    // Marks this probe as a refresh, so its results leave the recommended list as it is.
    probesRefreshOnly = true;
    multiPing->sendRequest(ipList(servers));
}

void Application::onRequestLoginFinished(const QString& errorMessage)
{
    // Only a login with no error message goes on to fetch the WireGuard account.
    if (errorMessage.isEmpty())
        requestWirequardData();
}

void Application::onRequestServerListFinished(const Servers& servers)
{
    if (servers.isEmpty()) {
        // An empty list leaves the models untouched, and the list is requested again after
        // serverListRetryMs.
        QTimer::singleShot(serverListRetryMs, networkApi, &NetworkApi::requestServerList);
        return;
    }
    serverListModels.full()->createServerList(servers);
    serverListModels.recent()->createRecentServerList(servers);
    // A new feed is probed whatever is under way: its answers choose the recommended servers.
    probesRunning = true;
    probesRefreshOnly = false;
    multiPing->sendRequest(ipList(servers));
}

void Application::onSettingsActionClicked()
{
    invokeQml("raiseSettingsWindow");
}

void Application::onShowMinimizedMessage()
{
    // No message is shown when notifications are off or when DESKTOP_SESSION is "ubuntu".
    if (!GeneralSettings::instance()->showNotifications() || qEnvironmentVariable("DESKTOP_SESSION") == QLatin1String("ubuntu"))
        return;
    systemTray->showMessage(Environment::displayName(), Environment::displayName() + QLatin1Char(' ') + tr("keeps running in the background"));
}

void Application::onTriggeredClicked()
{
    raiseMainWindow();
}

bool Application::wireGuardIsSupported() const
{
    return ProtocolSupportSet::instance().wireGuardSupported();
}

void Application::checkForNewUpdate()
{
    // Checks only with automatic updates on, an updater present and no active VPN connection.
    if (GeneralSettings::instance()->autoUpdateEnabled() && update && !vpnCore->isActive())
        update->checkForUpdates();
}

void Application::scheduleMinimizedMessage()
{
    onShowMinimizedMessage();
}

void Application::setFavorite(const QString& serverId, bool set)
{
    // The favorite mark goes to both the list models and the core, so the two stay in agreement.
    serverListModels.setFavorite(serverId, set);
    vpnCore->updateFavorite(serverId, set);
}

void Application::loginPassed()
{
    systemTray->setMainActionsVisible(true);
}

void Application::logout()
{
    // The retry timer is stopped first so no account retry fires after sign-out. Then the session,
    // the account and the stored credentials are cleared, the tariff plans are requested again and
    // the window returns to the login page.
    accountRetry.stop();
    accountRetriesLeft = accountRetries;
    vpnCore->leave();
    userAccount.clear();
    networkApi->api2RequestTariffPlans();
    WireGuardCredentials::clear();
    GeneralSettings::instance()->clearCredentials();
    systemTray->setMainActionsVisible(false);
    invokeQml("gotoLoginPage");
}
