#pragma once

#include "base/connection_state.h"

#include "protection_check.h"
#include "rate_history.h"
#include "speed_info.h"
#include "adapters/dns_manager.h"
#include "api/wireguard_account.h"
#include "base/dns_settings.h"
#include "base/network_protocol.h"
#include "base/server.h"
#include "locations/location.h"
#include "service/kill_switch.h"
#include "service/service_process.h"
#include "settings/status_settings.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

class GeneralSettings;
class NetworkApi;
class PortChecker;
class VpnClient;

// Decides when a tunnel is started, stopped and started again, switches protection and DNS
// around it, and holds everything the pages show about the connection ("vpnCore" in QML).
class VpnCore : public QObject
{
    Q_OBJECT
    Q_PROPERTY(SpeedInfo* downloaded READ downloadedInfo NOTIFY downloadedChanged)
    Q_PROPERTY(SpeedInfo* uploaded READ uploadedInfo NOTIFY uploadedChanged)
    // Bytes per second over the last report of the tunnel.
    Q_PROPERTY(SpeedInfo* downloadRate READ downloadRateInfo CONSTANT)
    Q_PROPERTY(SpeedInfo* uploadRate READ uploadRateInfo CONSTANT)
    // Both rates over the last minute of the tunnel.
    Q_PROPERTY(RateHistory* rateHistory READ rates CONSTANT)
    Q_PROPERTY(Location* currentLocation READ location NOTIFY currentLocationChanged)
    Q_PROPERTY(ConnectionState::Id connectionState READ state NOTIFY connectionStateChanged)
    Q_PROPERTY(QString currentIpInfoText READ ipInfoText NOTIFY currentIpInfoTextChanged)
    // The last failure, shown until the user's next action, and what the user can do about it.
    Q_PROPERTY(QString vpnConnectionErrorText READ errorText NOTIFY vpnConnectionErrorTextChanged)
    Q_PROPERTY(ErrorRemedy vpnConnectionErrorRemedy READ errorRemedy NOTIFY vpnConnectionErrorRemedyChanged)
    Q_PROPERTY(QString vpnOnlineTime READ onlineTime NOTIFY vpnOnlineTimeChanged)
    Q_PROPERTY(bool vpnConnected READ isVpnConnected NOTIFY vpnConnectedChanged)
    // The tunnel failed for good while the kill switch held: nothing reaches the internet.
    Q_PROPERTY(bool internetBlocked READ internetBlocked NOTIFY internetBlockedChanged)
    // The user chose another server while a tunnel was up or on its way: the old one goes and the
    // new one comes as one change. The new location's name, or empty.
    Q_PROPERTY(QString switchingTo READ switchingTo NOTIFY switchingToChanged)
    // A setting the running tunnel was made without (transport, port, DNS, IPv6) changed: it
    // applies from the next connection, or from reconnect().
    Q_PROPERTY(bool settingsAwaitReconnection READ settingsAwaitReconnection NOTIFY settingsAwaitReconnectionChanged)
    // The transport of the tunnel running or being made, by name; empty while there is none.
    Q_PROPERTY(QString transportName READ transportName NOTIFY connectionStateChanged)
    // With the automatic choice: the transport being tried until one is up; empty otherwise.
    Q_PROPERTY(QString tryingTransport READ tryingTransport NOTIFY tryingTransportChanged)
    // Whether the running tunnel really protects, as the client checked it itself.
    Q_PROPERTY(ProtectionCheck* protectionCheck READ protection CONSTANT)

public:
    enum VpnError {
        ServerAddressMissing = 0,
        CredentialsMissing = 1,
        WireGuardUnsupported = 2,
        WireGuardAuthMissing = 3,
    };
    Q_ENUM(VpnError)

    enum ErrorRemedy {
        NoRemedy = 0,
        CheckAccount = 1,
        ChooseProtocol = 2,
    };
    Q_ENUM(ErrorRemedy)

    using ClientFactory = std::function<VpnClient*(NetworkProtocol::Value protocol, QObject* parent)>;
    using Clock = std::function<QDateTime()>;

    explicit VpnCore(QObject* parent = nullptr);
    ~VpnCore() override;

    void setNetworkApi(NetworkApi* api);
    void setAutoConnect(bool value) { autoConnect = value; }
    void repairProtectionState();
    void retranslate();
    bool isDisconnected() const { return connectionState == ConnectionState::Disconnected; }
    bool isActive() const;
    bool wrongDnsDetected() const { return wrongDns; }
    void leave();
    // Quit: the tunnel is ended (waits up to the time given for it to go down), then shutDown().
    void quit(int timeoutMs);
    // Nothing new starts, a held block is lifted and the tunnel's DNS taken off, and the runs
    // doing it go out and report back before the service channel closes (waits up to the time
    // given). Call once the tunnel is down or given up on.
    void shutDown(int timeoutMs);
    Server currentServer() const;

    SpeedInfo* downloadedInfo() { return &downloaded; }
    SpeedInfo* uploadedInfo() { return &uploaded; }
    SpeedInfo* downloadRateInfo() { return &downloadRate; }
    SpeedInfo* uploadRateInfo() { return &uploadRate; }
    RateHistory* rates() { return &rateHistory; }
    ProtectionCheck* protection() { return &protectionCheck; }
    Location* location() const { return currentLocation; }
    ConnectionState::Id state() const { return connectionState; }
    QString ipInfoText() const { return currentIpInfoText; }
    QString errorText() const { return vpnConnectionErrorText; }
    ErrorRemedy errorRemedy() const { return vpnConnectionErrorRemedy; }
    QString onlineTime() const { return vpnOnlineTime; }
    bool isVpnConnected() const { return vpnConnected; }
    bool protectionOn() const { return killSwitch.isEnabled(); }
    bool internetBlocked() const { return killSwitchEventShown; }
    QString switchingTo() const { return switchTarget; }
    bool settingsAwaitReconnection() const { return tunnelSettingsChanged; }
    QString transportName() const;
    QString tryingTransport() const { return tryingName; }
    // The transport of the tunnel running or last run, else the one chosen.
    NetworkProtocol::Value currentProtocol() const;
    bool wantsReconnection() const { return reconnectPending; }
    // A connection is due to start after the short wait.
    bool connectionScheduled() const { return reconnectTimer.isActive(); }

    // Tests replace the tunnel clients and the clock; the client keeps the defaults.
    void setClientFactory(const ClientFactory& factory) { clientFactory = factory; }
    void setClock(const Clock& value) { clock = value; }
    // Whether the WireGuard driver is installed; the drivers are looked up once per process.
    void setWireGuardSupport(const std::function<bool()>& value) { wireGuardSupported = value; }
    void setReconnectDelay(int milliseconds) { reconnectDelay = milliseconds; }
    void setPortSearchSeconds(int seconds) { portSearchSeconds = seconds; }
    // How long each attempt of the automatic choice may take before the next transport is tried.
    void setAttemptBound(int milliseconds) { attemptTimer.setInterval(milliseconds); }
    int attemptBound() const { return attemptTimer.interval(); }

    // The automatic choice's order: the one that last worked, WireGuard where usable, OpenVPN
    // UDP, TCP, Stealth; none twice.
    static QList<NetworkProtocol::Value> automaticOrder(int lastWorking, bool wireGuardUsable);
    VpnClient* currentClient() const { return vpnClient.get(); }

    // "HH:MM:SS" with the hours not wrapped at a day.
    static QString onlineTimeText(const QDateTime& since, const QDateTime& now);

signals:
    void downloadedChanged(const SpeedInfo* downloaded);
    void uploadedChanged(const SpeedInfo* uploaded);
    void currentLocationChanged(const Location* location);
    void connectionStateChanged(ConnectionState::Id connectionStateId);
    void currentIpInfoTextChanged(QString text);
    void killSwitchEventActivated();
    void killSwitchEventEnded();
    void internetBlockedChanged(bool blocked);
    void vpnConnectedChanged(bool connected);
    void vpnConnectionErrorChanged(VpnCore::VpnError error);
    void vpnConnectionErrorTextChanged(QString text);
    void vpnConnectionErrorRemedyChanged(VpnCore::ErrorRemedy remedy);
    void vpnOnlineTimeChanged(QString time);
    void switchingToChanged(QString location);
    void settingsAwaitReconnectionChanged(bool waiting);
    void tryingTransportChanged(QString name);

public slots:
    void onApiRequestWireGuardAccountFinished(const WireGuardAccount& wireGuardAccount);
    void onAssignedInternalIp(const QString& ip);
    void onByteCountChanged(quint64 received, quint64 sent);
    void onDnsProcessFinished(int exitCode);
    void onDnsProcessError(int error);
    void onDnsServerAddressesPushed(const DnsSettings& m_dnsVpnSettingsIpv4, const DnsSettings& m_dnsVpnSettingsIpv6);
    void onKillSwitchApplied(bool enabling);
    void onKillSwitchSettingChanged();
    void onKillSwitchFailed(bool enabling);
    void onLastPingRequestFinished(const QStringList& data);
    void onOnlineActivityTimerEvent();
    void onPortCheckerTimeout();
    void onPortIsAvailable(ushort port);
    void onRequestCurrentIpAddressFinished(const Location& location);
    // A geo IP answer: shown only when it answers the last request (see locationTag).
    void onCurrentLocationFor(const QString& tag, const Location& location);
    void onRequestCurrentIpAddressTimerEvent();
    void onRequestServerListFinished(const Servers& servers);
    void onVpnConnectionStateChanged(ConnectionState::Id connectionStateId, const QString& additionalData, bool critical,
                                     const QString& errorDescription = QString());
    void requestCurrentIpAddress(int timeoutMSec = 1000);
    void onWaitingWhenLogged();
    void onUserLogged(bool logged);
    // Whether a window shows the time online, the byte counts and the graph. While none does,
    // the tunnel's reports are still recorded, but nothing ticks and nothing is announced.
    void setFiguresShown(bool shown);

public:
    bool figuresShown() const { return showingFigures; }
    Q_INVOKABLE QString bestStringForCountry(const QString& contryCode) const;
    Q_INVOKABLE void connectToVpn();
    Q_INVOKABLE void disableKillSwitch();
    Q_INVOKABLE void disconnectFromVpn();
    // The tunnel again with the settings as they are now, shown as one change.
    Q_INVOKABLE void reconnect();
    Q_INVOKABLE void setAutoReconnectionOnError(bool set) { autoReconnectionOnError = set; }
    Q_INVOKABLE void setSearchModeForCountry(const QString& contryCode);
    Q_INVOKABLE void setVpnServerIp(const QString& ip, const QString& locationText, const QString& country = QString());
    Q_INVOKABLE void updateFavorite(const QString& serverId, bool set);

private:
    // A fresh tag for the address request whose answer counts (locationTag).
    QString nextLocationTag();
    void startTunnel(quint16 port);
    void startPortSearch();
    // A report of the tunnel client made last; an automatic attempt may take it as its failure.
    void onClientStateChanged(VpnClient* client, ConnectionState::Id state, const QString& additionalData, bool critical,
                              const QString& errorDescription);
    // The automatic choice (vpn_core_automatic.cpp): a run of attempts, one transport each.
    void startAutomaticRun();
    void startNextAttempt();
    // The attempt under way failed: its client is let go, the next transport follows.
    void abandonAttempt(const QString& reason);
    void failAutomaticRun();
    // Nothing more is tried: the user acted, or a tunnel is up.
    void endAutomaticRun();
    bool automaticAttemptUnderWay() const { return automaticRun; }
    // The client stops on its own; nothing it reports reaches the controller any more.
    void retireClient();
    void setTryingName(const QString& name);
    // Ends the tunnel, or what stands for it: the port search, or the wait before a reconnection.
    void stopTunnel();
    void handleUp();
    void handleDown(const QString& reason, bool critical);
    // Every per-second figure in one go (vpn_core_figures.cpp), so a window draws one frame a
    // second for them all.
    void updateOnlineTime();
    void setOnlineTime(const QString& text);
    void publishFigures();
    void startAutoConnection();
    void switchProtectionOff();
    void showKillSwitchEvent();
    void endKillSwitchEvent();
    // The dns program's runs: to the tunnel's servers, or back to the user's ("user", "reset").
    void startDnsRun(const QStringList& arguments);
    void restoreUserDns();
    // The store is emptied once nothing of ours is on any more, as a fresh installation has it.
    void forgetProtectionIfOff();
    void reportConnectFailure(VpnError error, const QString& text, bool log, ErrorRemedy remedy = NoRemedy);
    void showError(const QString& text, ErrorRemedy remedy = NoRemedy);
    void setSwitchTarget(const QString& location);
    void onTunnelSettingChanged();
    void setTunnelSettingsChanged(bool changed);
    void connectLater();
    bool killSwitchUsable() const;
    void showLocation(const Location& source);
    static void replaceLocation(Location*& target, const Location& source, QObject* owner);

    int reconnectDelay = 1000;
    // The transport of the tunnel being made: the chosen one, or the automatic attempt's.
    NetworkProtocol::Value attemptProtocol = NetworkProtocol::OpenVpnUdp;
    // An automatic run is under way: its attempt, the transports still to try, those tried.
    bool automaticRun = false;
    QList<NetworkProtocol::Value> pendingTransports;
    QStringList triedTransports;
    QString tryingName;
    // Bounds each automatic attempt; cancelled with the run.
    QTimer attemptTimer;
    int portSearchSeconds = 20;
    ConnectionState::Id connectionState = ConnectionState::Disconnected;
    DnsManager dnsManager;
    KillSwitch killSwitch;
    NetworkApi* networkApi = nullptr;
    QDateTime connectedSince;
    QTimer onlineActivityTimer;
    PortChecker* portChecker = nullptr;
    std::unique_ptr<VpnClient> vpnClient;
    DnsSettings vpnDnsIpv4;
    DnsSettings vpnDnsIpv6;
    // Replaced, not changed, on every update: Location is a QObject without assignment.
    Location* homeLocation;
    Location* currentLocation;
    QString currentIpInfoText;
    QString searchCountry;
    // The probes of the latest country search; an older search, or one a later choice of the
    // user's replaced, chooses nothing.
    QPointer<QObject> countrySearch;
    QString vpnOnlineTime = QStringLiteral("00:00:00");
    QString switchTarget;
    bool tunnelSettingsChanged = false;
    QString assignedInternalIp;
    QString serverIp;
    QStringList userDns;
    QTimer currentIpTimer;
    // The tag of the address request whose answer counts; renewed with every state, so that an
    // answer about the state before (the home address after Connected) is never shown. Empty at
    // start: the backend's first, untagged answer counts until the state changes.
    QString locationTag;
    int locationRequests = 0;
    // The wait before a reconnection; cancelled by a disconnect, a new server, a sign-out or quit.
    QTimer reconnectTimer;
    Servers servers;
    ServiceProcess dnsProcess;
    // Stops a WireGuard tunnel a crashed session left up.
    ServiceProcess wireGuardRemoval;
    QString wireGuardLeftover;
    // Whether each dns run sent and not yet ended restores the user's servers, in order.
    QList<bool> pendingDnsRestores;
    GeneralSettings* settings;
    StatusSettings statusSettings;
    bool autoConnect = false;
    bool reconnectAfterDisconnect = false;
    bool autoReconnectionOnError = false;
    bool wrongDns = false;
    bool killSwitchEventShown = false;
    bool dnsSwitchingEnabled = true;
    bool vpnConnected = false;
    int reconnectAttempts = 0;
    QString vpnConnectionErrorText;
    ErrorRemedy vpnConnectionErrorRemedy = NoRemedy;
    SpeedInfo downloaded;
    SpeedInfo downloadRate;
    SpeedInfo uploadRate;
    RateHistory rateHistory;
    // Runs while Connected only: every other state cancels it.
    ProtectionCheck protectionCheck;
    // When the last totals were reported; invalid before the first report of a tunnel.
    QElapsedTimer rateClock;
    // The tunnel's last report, shown with the next tick of the time online.
    struct TunnelCounts
    {
        quint64 received = 0;
        quint64 sent = 0;
        quint64 receivedPerSecond = 0;
        quint64 sentPerSecond = 0;
        bool pending = false;
    } counts;
    bool showingFigures = true;
    SpeedInfo uploaded;
    bool userLoggedIn = false;

    // A disconnection the user asked for, as opposed to the tunnel ending by itself.
    bool stopRequested = false;
    // A reconnection was decided on and its connectToVpn() has not run yet.
    bool reconnectPending = false;
    // Protection held through an automatic reconnection.
    bool keepProtection = false;
    ClientFactory clientFactory;
    Clock clock;
    std::function<bool()> wireGuardSupported;
    QString lastAddress;
    QString lastCountryCode;
};
