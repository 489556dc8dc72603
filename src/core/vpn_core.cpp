#include "vpn_core.h"

#include "adapters/protocol_support.h"
#include "api/network_api.h"
#include "base/deployment.h"
#include "base/env.h"
#include "base/utils.h"
#include "settings/general_settings.h"
#include "vpn/openvpn_client.h"
#include "vpn/port_checker.h"
#include "vpn/wireguard_client.h"
#include "vpn/wireguard_credentials.h"

#include <QDebug>
#include <QFile>

VpnCore::VpnCore(QObject* parent)
    : QObject(parent)
    , killSwitch(this)
    , homeLocation(new Location(this))
    , currentLocation(new Location(this))
    , dnsProcess(QStringLiteral("dns"), this)
    , wireGuardRemoval(QStringLiteral("wireguard-service"), this)
    , settings(GeneralSettings::instance())
    , protectionCheck(nullptr, Deployment::protectionCheckZone())
{
    setObjectName(QStringLiteral("VpnCore"));
    qRegisterMetaType<ConnectionState::Id>();
    qRegisterMetaType<DnsSettings>();
    currentIpInfoText = tr("Updating...");
    autoReconnectionOnError = settings->autoReconnectionOnError();
    // UTC: a local time would be looked up (and the time zone file read) on every tick.
    clock = [] { return QDateTime::currentDateTimeUtc(); };
    wireGuardSupported = [] { return ProtocolSupportSet::instance().wireGuardSupported(); };
    clientFactory = [](NetworkProtocol::Value protocol, QObject* owner) -> VpnClient* {
        if (protocol == NetworkProtocol::WireGuard)
            return new WireGuardClient(owner);
        return new OpenVpnClient(owner);
    };

    // Armed for the next whole second online: the text changes once a second, so the client
    // wakes once a second for it, not ten times.
    onlineActivityTimer.setSingleShot(true);
    onlineActivityTimer.setTimerType(Qt::PreciseTimer);
    connect(&onlineActivityTimer, &QTimer::timeout, this, &VpnCore::onOnlineActivityTimerEvent);
    reconnectTimer.setSingleShot(true);
    connect(&reconnectTimer, &QTimer::timeout, this, &VpnCore::connectToVpn);
    // Long enough for a TLS handshake over a slow link, short enough that four blocked
    // transports do not keep the user waiting for a minute.
    attemptTimer.setSingleShot(true);
    attemptTimer.setInterval(12000);
    connect(&attemptTimer, &QTimer::timeout, this, [this] {
        if (automaticRun)
            abandonAttempt(QStringLiteral("no tunnel within %1 ms").arg(attemptTimer.interval()));
    });
    currentIpTimer.setSingleShot(true);
    connect(&currentIpTimer, &QTimer::timeout, this, &VpnCore::onRequestCurrentIpAddressTimerEvent);
    // A quick disconnect must not restore the user's servers while the switch to the tunnel's
    // still runs: the later run would leave adapters on the tunnel's servers.
    dnsProcess.setOneRunAtATime(true);
    connect(&dnsProcess, &ServiceProcess::finished, this, &VpnCore::onDnsProcessFinished);
    connect(&dnsProcess, &ServiceProcess::error, this, &VpnCore::onDnsProcessError);
    // The leftover tunnel is gone: its configuration, with the private key, goes too.
    connect(&wireGuardRemoval, &ServiceProcess::finished, this, [this](int exitCode) {
        if (exitCode == 0 && !wireGuardLeftover.isEmpty())
            QFile::remove(wireGuardLeftover);
        wireGuardLeftover.clear();
    });
    connect(&killSwitch, &KillSwitch::applied, this, &VpnCore::onKillSwitchApplied);
    connect(settings, &GeneralSettings::killswitchEnabledChanged, this, &VpnCore::onKillSwitchSettingChanged);
    connect(settings, &GeneralSettings::allowAccessToLocalDevicesChanged, this, &VpnCore::onKillSwitchSettingChanged);
    connect(settings, &GeneralSettings::networkProtocolChanged, this, &VpnCore::onTunnelSettingChanged);
    connect(settings, &GeneralSettings::automaticProtocolChanged, this, &VpnCore::onTunnelSettingChanged);
    connect(settings, &GeneralSettings::tcpPortIndexChanged, this, &VpnCore::onTunnelSettingChanged);
    connect(settings, &GeneralSettings::udpPortIndexChanged, this, &VpnCore::onTunnelSettingChanged);
    connect(settings, &GeneralSettings::useCustomDnsServerAddressesChanged, this, &VpnCore::onTunnelSettingChanged);
    connect(settings, &GeneralSettings::customDnsServerAddressesChanged, this, &VpnCore::onTunnelSettingChanged);
    connect(settings, &GeneralSettings::ipv6EnabledChanged, this, &VpnCore::onTunnelSettingChanged);
    connect(&killSwitch, &KillSwitch::failed, this, &VpnCore::onKillSwitchFailed);
}

VpnCore::~VpnCore()
{
    if (connectionState != ConnectionState::Disconnected)
        disconnectFromVpn();
    switchProtectionOff();
    delete portChecker;
    // The client reports its end as it goes: nothing of ours, half destroyed, may hear that.
    if (vpnClient) {
        vpnClient->disconnect(this);
        vpnClient.reset();
    }
}

void VpnCore::setNetworkApi(NetworkApi* api)
{
    networkApi = api;
    connect(api, &NetworkApi::currentLocationFor, this, &VpnCore::onCurrentLocationFor);
    connect(api, &NetworkApi::requestServerListFinished, this, &VpnCore::onRequestServerListFinished);
    connect(api, &NetworkApi::apiRequestWireGuardAccountFinished, this, &VpnCore::onApiRequestWireGuardAccountFinished);
    protectionCheck.setNetworkApi(api);
}

bool VpnCore::isActive() const
{
    switch (connectionState) {
    case ConnectionState::Preparing:
    case ConnectionState::Connecting:
    case ConnectionState::Connected:
    case ConnectionState::Reconnecting:
        return true;
    default:
        return false;
    }
}

void VpnCore::leave()
{
    if (connectionState != ConnectionState::Disconnected)
        disconnectFromVpn();
}

void VpnCore::onAssignedInternalIp(const QString& ip)
{
    assignedInternalIp = ip;
}

NetworkProtocol::Value VpnCore::currentProtocol() const
{
    return vpnClient ? vpnClient->connectionSettings().protocol : NetworkProtocol::Value(settings->networkProtocol());
}

QString VpnCore::transportName() const
{
    switch (connectionState) {
    case ConnectionState::Connecting:
    case ConnectionState::Connected:
    case ConnectionState::Reconnecting:
        return vpnClient ? networkProtocolName(vpnClient->connectionSettings().protocol, false) : QString();
    default:
        return QString();
    }
}

void VpnCore::onTunnelSettingChanged()
{
    if (!vpnClient || (connectionState != ConnectionState::Connecting && connectionState != ConnectionState::Connected)) {
        setTunnelSettingsChanged(false);
        return;
    }
    const VpnConnectionSettings running = vpnClient->connectionSettings();
    // With the automatic choice any transport (and port) that connected is right.
    const bool automatic = settings->automaticProtocol();
    const bool protocolChanged = !automatic && running.protocol != NetworkProtocol::Value(settings->networkProtocol());
    // An automatic port is whatever answered; a chosen one must be the one in use.
    const bool portChanged = !automatic && !protocolChanged && !settings->isAutomaticPort() && running.port != settings->port();
    const bool dnsChanged = running.protocol != NetworkProtocol::WireGuard && !(running.userDns == settings->userDnsSettings());
    setTunnelSettingsChanged(protocolChanged || portChanged || dnsChanged || running.ipv6Enabled != settings->ipv6Enabled());
}

void VpnCore::setTunnelSettingsChanged(bool changed)
{
    if (changed == tunnelSettingsChanged)
        return;
    tunnelSettingsChanged = changed;
    qInfo().noquote() << objectName()
            + (changed ? QStringLiteral(": Settings changed while connected, they apply from the next connection")
                       : QStringLiteral(": The tunnel matches the settings"));
    emit settingsAwaitReconnectionChanged(changed);
}

void VpnCore::reconnect()
{
    if (connectionState != ConnectionState::Connected && connectionState != ConnectionState::Connecting) {
        connectToVpn();
        return;
    }
    qInfo().noquote() << objectName() + QStringLiteral(": Reconnecting with the new settings");
    setSwitchTarget(settings->automaticProtocol() ? tr("Automatic")
                                                  : networkProtocolName(NetworkProtocol::Value(settings->networkProtocol()), false));
    reconnectAfterDisconnect = true;
    stopTunnel();
}

void VpnCore::startDnsRun(const QStringList& arguments)
{
    const bool restore = arguments.value(0) != QLatin1String("vpn");
    // Recorded before the switch to the tunnel goes out, so that a crash meanwhile is repaired;
    // forgotten only once the user's servers are back.
    if (!restore)
        statusSettings.setDnsActivated(true);
    pendingDnsRestores.append(restore);
    dnsProcess.start(QStringList{DnsManager::dnsProgramPath()} + arguments);
}

void VpnCore::restoreUserDns()
{
    // Without entries of its own (the tunnel's servers were on the adapters when this process
    // started) the dns program restores what its last switch saved.
    if (userDns.isEmpty())
        startDnsRun({QStringLiteral("reset")});
    else
        startDnsRun(QStringList{QStringLiteral("user")} + userDns);
}

void VpnCore::onDnsProcessFinished(int exitCode)
{
    if (pendingDnsRestores.isEmpty())
        return;
    const bool restore = pendingDnsRestores.takeFirst();
    if (!restore) {
        // Applied or not, the adapters are as the tunnel leaves them: the check tells which. An
        // earlier tunnel's switch, with more runs behind it, says nothing about this one.
        if (connectionState == ConnectionState::Connected && pendingDnsRestores.isEmpty())
            protectionCheck.dnsReady();
        return;
    }
    if (exitCode != 0) {
        qWarning().noquote() << objectName() + QStringLiteral(": The user's DNS servers could not be restored (exit code %1), the next start tries again").arg(exitCode);
        return;
    }
    // A switch to the tunnel queued behind this run keeps the record.
    if (!pendingDnsRestores.contains(false)) {
        statusSettings.setDnsActivated(false);
        forgetProtectionIfOff();
    }
}

void VpnCore::onDnsProcessError(int error)
{
    Q_UNUSED(error)
    if (!pendingDnsRestores.isEmpty() && !pendingDnsRestores.takeFirst() && connectionState == ConnectionState::Connected
        && pendingDnsRestores.isEmpty())
        protectionCheck.dnsReady();
}

void VpnCore::onDnsServerAddressesPushed(const DnsSettings& m_dnsVpnSettingsIpv4, const DnsSettings& m_dnsVpnSettingsIpv6)
{
    // Pushed by the server: only addresses go on to the dns program's command line.
    vpnDnsIpv4 = DnsSettings(m_dnsVpnSettingsIpv4.addresses(), true);
    vpnDnsIpv6 = DnsSettings(m_dnsVpnSettingsIpv6.addresses(), true);
    if (vpnDnsIpv4.addresses().size() + vpnDnsIpv6.addresses().size()
        != m_dnsVpnSettingsIpv4.addresses().size() + m_dnsVpnSettingsIpv6.addresses().size())
        qWarning().noquote() << objectName() + QStringLiteral(": Dropped pushed DNS servers that are no IP addresses");
}

void VpnCore::onKillSwitchApplied(bool enabling)
{
    if (enabling || killSwitch.isEnabled())
        return;
    endKillSwitchEvent();
    statusSettings.setKillswitchActivated(false);
    forgetProtectionIfOff();
}

// The switch shows what the user chose: the block follows at once, not at the next connection.
void VpnCore::onKillSwitchSettingChanged()
{
    if (!settings->killswitchEnabled()) {
        switchProtectionOff();
        return;
    }
    if (connectionState != ConnectionState::Connected || !vpnClient || !vpnClient->killSwitchSupported())
        return;
    if (killSwitch.enable(assignedInternalIp, serverIp, settings->allowAccessToLocalDevices()))
        statusSettings.setKillswitchActivated(true);
}

void VpnCore::onKillSwitchFailed(bool enabling)
{
    if (!enabling) {
        // Still blocked: the user is told, and answering the event tries again.
        if (!killSwitch.isEnabled())
            return;
        qWarning().noquote() << objectName() + QStringLiteral(": The block could not be lifted");
        showError(tr("The kill switch could not be turned off: traffic is still blocked. Turn it off again; if that fails, restart the application."));
        showKillSwitchEvent();
        return;
    }
    if (killSwitch.isEnabled())
        return;
    // Nothing blocks: the switch must not show protection that is not there.
    statusSettings.setKillswitchActivated(false);
    forgetProtectionIfOff();
    showError(tr("The kill switch could not be turned on: traffic outside the tunnel is not blocked. Reconnect to try again."));
}

bool VpnCore::killSwitchUsable() const
{
    return settings->killswitchEnabled() && (!vpnClient || vpnClient->killSwitchSupported());
}

void VpnCore::showError(const QString& text, ErrorRemedy remedy)
{
    const bool remedyChanged = remedy != vpnConnectionErrorRemedy;
    vpnConnectionErrorText = text;
    vpnConnectionErrorRemedy = remedy;
    if (remedyChanged)
        emit vpnConnectionErrorRemedyChanged(remedy);
    emit vpnConnectionErrorTextChanged(text);
}

void VpnCore::setSwitchTarget(const QString& location)
{
    if (location == switchTarget)
        return;
    switchTarget = location;
    emit switchingToChanged(switchTarget);
}

void VpnCore::reportConnectFailure(VpnError error, const QString& text, bool log, ErrorRemedy remedy)
{
    if (log)
        qWarning().noquote() << objectName() + QStringLiteral(": ") + text;
    // An automatic reconnection that cannot start leaves nothing to wait for; the state goes
    // first so that the error is the last word.
    if (connectionState == ConnectionState::Reconnecting) {
        connectionState = ConnectionState::Disconnected;
        // The headline too, or it keeps saying "Reconnecting...".
        currentIpInfoText = connectionStateText(connectionState);
        emit currentIpInfoTextChanged(currentIpInfoText);
        emit connectionStateChanged(connectionState);
    }
    setSwitchTarget(QString());
    emit vpnConnectionErrorChanged(error);
    showError(text, remedy);
    // Protection kept for a reconnection that cannot start now: the traffic stays blocked.
    if (keepProtection && killSwitch.isEnabled()) {
        keepProtection = false;
        showKillSwitchEvent();
    }
}

void VpnCore::connectToVpn()
{
    reconnectTimer.stop();
    // One tunnel at a time: while one is being made, is up or is going, a press changes nothing.
    switch (connectionState) {
    case ConnectionState::Preparing:
    case ConnectionState::Connecting:
    case ConnectionState::Connected:
    case ConnectionState::Disconnecting:
        qInfo().noquote() << objectName() + QStringLiteral(": Connect ignored in %1 state").arg(connectionStateName(connectionState, true));
        return;
    default:
        break;
    }
    // A reconnection after a crash makes the tunnel that was up again, whatever the choice.
    const bool reconnection = reconnectPending;
    reconnectPending = false;
    stopRequested = false;
    if (!keepProtection)
        switchProtectionOff();
    showError(QString());

    const bool automatic = settings->automaticProtocol();
    const auto protocol = NetworkProtocol::Value(settings->networkProtocol());
    // The automatic choice tries WireGuard only where it can work.
    if (!automatic && protocol == NetworkProtocol::WireGuard) {
        const ProtocolSupportSet& support = ProtocolSupportSet::instance();
        if (!support.wireGuardSupported()) {
            reportConnectFailure(WireGuardUnsupported, support.errorText(), false);
            return;
        }
        if (!WireGuardCredentials::isPresent()) {
            reportConnectFailure(WireGuardAuthMissing, QStringLiteral("Auth data is empty"), false);
            return;
        }
    }
    if (!settings->vaildCredentials()) {
        reportConnectFailure(CredentialsMissing, tr("Username or password is empty!"), true, CheckAccount);
        return;
    }
    if (serverIp.isEmpty()) {
        reportConnectFailure(ServerAddressMissing, tr("VPN server IP is empty!"), true);
        return;
    }
    keepProtection = false;

    qInfo().noquote() << objectName()
            + QStringLiteral(": Connect to VPN, server '%1:%2 - %3', reconnection on error: '%4', protection: '%5'")
                  .arg(serverIp, automatic ? QStringLiteral("auto") : settings->portText(),
                       automatic ? QStringLiteral("automatic") : networkProtocolName(protocol, false),
                       Utils::boolText(autoReconnectionOnError), Utils::boolText(killSwitchUsable()));

    // Adapters still on the tunnel's servers (or about to be switched back) would hand those in
    // as the user's own.
    if (dnsManager.isTunnelDnsActive() || statusSettings.dnsActivated() || !pendingDnsRestores.isEmpty())
        qWarning().noquote() << objectName() + QStringLiteral(": Tunnel DNS still set, keeping the user DNS entries held");
    else
        userDns = dnsManager.userDnsEntries();
    qInfo().noquote() << objectName() + QStringLiteral(": User DNS: (%1)").arg(userDns.join(QStringLiteral(", ")));

    delete portChecker;
    portChecker = nullptr;
    if (automatic && reconnection && vpnClient) {
        const VpnConnectionSettings last = vpnClient->connectionSettings();
        attemptProtocol = last.protocol;
        startTunnel(last.port);
        return;
    }
    if (automatic) {
        startAutomaticRun();
        return;
    }
    attemptProtocol = protocol;
    if (settings->isAutomaticPort())
        startPortSearch();
    else
        startTunnel(settings->port());
}

void VpnCore::startPortSearch()
{
    delete portChecker;
    portChecker = new PortChecker(serverIp, settings->tcpPorts(), portSearchSeconds);
    // A search given up on may still report: only the current one starts a tunnel.
    PortChecker* checker = portChecker;
    connect(portChecker, &PortChecker::portIsAvailable, this, [this, checker](quint16 port) {
        if (checker == portChecker)
            onPortIsAvailable(port);
    });
    connect(portChecker, &PortChecker::timeout, this, [this, checker] {
        if (checker == portChecker)
            onPortCheckerTimeout();
    });
    portChecker->start(true);
    onVpnConnectionStateChanged(ConnectionState::Preparing, QString(), false, QString());
}

void VpnCore::startTunnel(quint16 port)
{
    const auto protocol = attemptProtocol;
    dnsSwitchingEnabled = protocol != NetworkProtocol::WireGuard;
    VpnClient* client = clientFactory(protocol, this);
    connect(client, &VpnClient::byteCountChanged, this, &VpnCore::onByteCountChanged);
    connect(client, &VpnClient::assignedInternalIp, this, &VpnCore::onAssignedInternalIp);
    connect(client, &VpnClient::connectionStateChanged, this,
            [this, client](ConnectionState::Id id, const QString& data, bool critical, const QString& description) {
                onClientStateChanged(client, id, data, critical, description);
            });
    connect(client, &VpnClient::dnsServerAddressesPushed, this, &VpnCore::onDnsServerAddressesPushed);
    vpnClient.reset(client);

    VpnConnectionSettings connection;
    connection.userName = settings->userName();
    connection.password = settings->password();
    connection.serverAddress = serverIp;
    connection.protocol = protocol;
    connection.port = port;
    connection.reconnectOnError = settings->autoReconnectionOnError();
    connection.ipv6Enabled = settings->ipv6Enabled();
    connection.userDns = settings->userDnsSettings();
    // The WireGuard service puts the configuration's DNS on the tunnel's adapter itself; nothing
    // is pushed, so the tunnel's own resolvers go there.
    if (protocol == NetworkProtocol::WireGuard) {
        QStringList tunnelDns{Environment::defaultDnsIpv4()};
        if (connection.ipv6Enabled)
            tunnelDns.append(Environment::defaultDnsIpv6());
        connection.vpnDns = DnsSettings(tunnelDns, true);
    }
    client->setConnectionSettings(connection);
    setTunnelSettingsChanged(false);
    // Connecting from now on, not from the client's first report: a second press meanwhile
    // must not make a second tunnel.
    onVpnConnectionStateChanged(ConnectionState::Connecting, QString(), false, QString());
    client->connectToServer();
}

void VpnCore::onPortIsAvailable(ushort port)
{
    if (portChecker) {
        portChecker->deleteLater();
        portChecker = nullptr;
    }
    startTunnel(port);
}

void VpnCore::onPortCheckerTimeout()
{
    if (automaticRun) {
        abandonAttempt(QStringLiteral("no open TCP port"));
        return;
    }
    if (portChecker) {
        portChecker->deleteLater();
        portChecker = nullptr;
    }
    onVpnConnectionStateChanged(ConnectionState::Error, QStringLiteral("CantFindPorts"), true,
                                tr("There are no ports for this connection"));
}

void VpnCore::disconnectFromVpn()
{
    // The user's own stop: no reconnection follows, not even one a new server asked for.
    reconnectAfterDisconnect = false;
    setSwitchTarget(QString());
    showError(QString());
    stopTunnel();
}

void VpnCore::stopTunnel()
{
    endAutomaticRun();
    reconnectTimer.stop();
    stopRequested = true;
    reconnectPending = false;
    keepProtection = false;
    if (connectionState == ConnectionState::Reconnecting) {
        // The tunnel is down already: only the held block and the pending attempt were left.
        switchProtectionOff();
        onVpnConnectionStateChanged(ConnectionState::Disconnected, QStringLiteral("FastDown"), true, QString());
        return;
    }
    if (connectionState == ConnectionState::Preparing) {
        if (portChecker) {
            portChecker->deleteLater();
            portChecker = nullptr;
        }
        onVpnConnectionStateChanged(ConnectionState::Disconnected, QStringLiteral("FastDown"), true, QString());
        return;
    }
    qInfo().noquote() << objectName() + QStringLiteral(": Disconnect from VPN");
    if (vpnClient)
        vpnClient->disconnectFromServer();
}

void VpnCore::onVpnConnectionStateChanged(ConnectionState::Id connectionStateId, const QString& additionalData, bool critical,
                                          const QString& errorDescription)
{
    if (connectionStateId == connectionState) {
        qInfo().noquote() << objectName() + QStringLiteral(": Already in %1 state").arg(connectionStateName(connectionStateId, true));
        return;
    }
    // The clients report Reconnecting after every unexpected end; only a decided reconnection counts.
    if (connectionStateId == ConnectionState::Reconnecting && !reconnectPending) {
        qInfo().noquote() << objectName() + QStringLiteral(": No reconnection pending, staying in %1 state")
                                                .arg(connectionStateName(connectionState, true));
        return;
    }
    connectionState = connectionStateId;
    locationTag = nextLocationTag();
    if (!errorDescription.isEmpty())
        qCritical().noquote() << objectName()
                + QStringLiteral(": State set to %1%2")
                      .arg(connectionStateName(connectionStateId, true), QStringLiteral(", error text: '%1'").arg(additionalData));
    else
        qInfo().noquote() << objectName() + QStringLiteral(": ") + Utils::banner(connectionStateName(connectionStateId, false));

    currentIpInfoText = connectionStateText(connectionStateId);
    emit currentIpInfoTextChanged(currentIpInfoText);
    // A check belongs to one tunnel while it is up; the next Connected checks again.
    if (connectionStateId != ConnectionState::Connected)
        protectionCheck.cancel();

    switch (connectionStateId) {
    case ConnectionState::Disconnected:
        handleDown(additionalData, critical);
        break;
    case ConnectionState::Connecting:
    case ConnectionState::Disconnecting:
        showLocation(Location());
        break;
    case ConnectionState::Connected:
        handleUp();
        break;
    case ConnectionState::Error: {
        const ErrorRemedy remedy = vpnClient && vpnClient->credentialsRejected() ? CheckAccount
            : additionalData == QLatin1String("CantFindPorts") ? ChooseProtocol
            : NoRemedy;
        handleDown(additionalData, critical);
        showError(errorDescription, remedy);
        break;
    }
    case ConnectionState::Unknown:
        handleDown(QString(), false);
        break;
    case ConnectionState::Preparing:
    case ConnectionState::Reconnecting:
        break;
    }
    if (connectionState == ConnectionState::Disconnected)
        setTunnelSettingsChanged(false);
    // A switch ends with the new tunnel up, or with nothing more to come.
    if (connectionStateId == ConnectionState::Connected || connectionStateId == ConnectionState::Error
        || (connectionState == ConnectionState::Disconnected && !reconnectTimer.isActive()))
        setSwitchTarget(QString());
    emit connectionStateChanged(connectionStateId);
}

void VpnCore::handleUp()
{
    endKillSwitchEvent();
    reconnectAttempts = 0;
    vpnConnected = true;
    showLocation(Location());
    emit currentLocationChanged(currentLocation);
    emit vpnConnectedChanged(true);

    connectedSince = clock();
    updateOnlineTime();

    if (settings->killswitchEnabled() && vpnClient && vpnClient->killSwitchSupported()) {
        // Recorded only for a protection really asked for, so that the next start repairs nothing else.
        if (killSwitch.enable(assignedInternalIp, serverIp, settings->allowAccessToLocalDevices()))
            statusSettings.setKillswitchActivated(true);
    }
    if (dnsSwitchingEnabled) {
        DnsSettings ipv4 = vpnDnsIpv4;
        DnsSettings ipv6 = vpnDnsIpv6;
        // A server that pushes nothing still has the tunnel's own resolvers; empty lists would leave no DNS.
        if (ipv4.addresses().isEmpty() && ipv6.addresses().isEmpty()) {
            ipv4 = DnsSettings(Environment::defaultDnsIpv4());
            ipv6 = DnsSettings(Environment::defaultDnsIpv6());
        }
        startDnsRun(QStringList{QStringLiteral("vpn")} + dnsManager.vpnDnsEntries(ipv4, ipv6));
    }
    protectionCheck.start(serverIp, vpnClient ? vpnClient->connectionSettings().ipv6Enabled : settings->ipv6Enabled());
    // The WireGuard service put the tunnel's servers on its adapter before it reported the tunnel.
    if (!dnsSwitchingEnabled)
        protectionCheck.dnsReady();
    currentIpTimer.start(1000);
}

void VpnCore::handleDown(const QString& reason, bool critical)
{
    connectedSince = clock();
    updateOnlineTime();
    onlineActivityTimer.stop();

    if (critical && reason == QLatin1String("CantFindPorts")) {
        onVpnConnectionStateChanged(ConnectionState::Disconnected, QStringLiteral("FastDown"), true, QString());
        return;
    }

    vpnDnsIpv4 = DnsSettings();
    vpnDnsIpv6 = DnsSettings();
    assignedInternalIp.clear();
    vpnConnected = false;
    counts = TunnelCounts();
    downloaded.setBytes(0);
    uploaded.setBytes(0);
    downloadRate.setBytes(0);
    uploadRate.setBytes(0);
    rateHistory.clear();
    rateClock.invalidate();
    // Also while the figures rest: the end of a tunnel is told at once.
    setOnlineTime(QStringLiteral("00:00:00"));
    showLocation(Location());
    emit vpnConnectedChanged(false);
    emit downloadedChanged(&downloaded);
    emit uploadedChanged(&uploaded);
    connectionState = ConnectionState::Disconnected;

    if (critical && reason == QLatin1String("FastDown")) {
        onRequestCurrentIpAddressFinished(*homeLocation);
        // A reconnection that held the block ended before a tunnel was made: a stop of the
        // user's lifts it; a search without an answer keeps it and says so.
        if (stopRequested) {
            switchProtectionOff();
        } else if (killSwitch.isEnabled()) {
            showKillSwitchEvent();
        }
        if (reconnectAfterDisconnect) {
            reconnectAfterDisconnect = false;
            connectLater();
        }
        return;
    }

    const bool unexpected = !stopRequested;
    stopRequested = false;
    if (!unexpected)
        switchProtectionOff();

    bool reconnect = false;
    if (reason == QLatin1String("CrashExit")) {
        if (critical) {
            if (autoReconnectionOnError)
                qCritical().noquote() << objectName() + QStringLiteral(": Critical error, reconnection is not allowed now!");
        } else if (autoReconnectionOnError) {
            ++reconnectAttempts;
            if (reconnectAttempts >= 4) {
                qCritical().noquote() << objectName() + QStringLiteral(": Can't reconnect after 3 attempts...");
                reconnectAttempts = 0;
            } else {
                qInfo().noquote() << objectName() + QStringLiteral(": Going to reconnection...%1").arg(reconnectAttempts);
                // A passing word for listeners; the error shown (errorText()) stays as it is.
                emit vpnConnectionErrorTextChanged(tr("Auto reconnection"));
                reconnect = true;
            }
        }
    }

    qInfo().noquote() << objectName() + QStringLiteral(": VPN connection is OFF");
    if (dnsSwitchingEnabled)
        restoreUserDns();

    onRequestCurrentIpAddressFinished(*homeLocation);

    if (reconnectAfterDisconnect) {
        reconnectAfterDisconnect = false;
        switchProtectionOff();
        connectLater();
    } else if (reconnect) {
        // The tunnel ended by itself: traffic stays blocked until the same server is reached again.
        keepProtection = killSwitch.isEnabled();
        reconnectPending = true;
        connectLater();
    } else {
        if (unexpected && killSwitch.isEnabled()) {
            showKillSwitchEvent();
        }
        currentIpTimer.start(1000);
    }
}

void VpnCore::connectLater()
{
    reconnectTimer.start(reconnectDelay);
}

QString VpnCore::onlineTimeText(const QDateTime& since, const QDateTime& now)
{
    const qint64 s = since.secsTo(now);
    if (s <= 0)
        return QStringLiteral("00:00:00");
    const QLatin1Char zero('0');
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600, 2, 10, zero)
        .arg((s / 60) % 60, 2, 10, zero)
        .arg(s % 60, 2, 10, zero);
}

void VpnCore::onOnlineActivityTimerEvent()
{
    updateOnlineTime();
}

void VpnCore::requestCurrentIpAddress(int timeoutMSec)
{
    currentIpTimer.start(timeoutMSec);
}

void VpnCore::onRequestCurrentIpAddressTimerEvent()
{
    if (!networkApi)
        return;
    // Only the answer to this request counts: one sent before the tunnel came up or went down
    // may still be on its way. The protection check knows its answer by its name.
    locationTag = protectionCheck.awaitsAddress() ? protectionCheck.name() : nextLocationTag();
    networkApi->requestCurrentIpAddressFor(locationTag);
}

void VpnCore::onUserLogged(bool logged)
{
    userLoggedIn = logged;
    // Signed out: no tunnel comes back, and none may lift a held block.
    if (!logged) {
        reconnectTimer.stop();
        protectionCheck.cancel();
        setSwitchTarget(QString());
        if (connectionState == ConnectionState::Disconnected)
            disableKillSwitch();
    }
    if (autoConnect && !serverIp.isEmpty() && !Environment::classicView()) {
        qInfo().noquote() << objectName() + QStringLiteral(": User logged-in");
        startAutoConnection();
    }
}

void VpnCore::onWaitingWhenLogged()
{
    startAutoConnection();
}

void VpnCore::startAutoConnection()
{
    qInfo().noquote() << objectName() + QStringLiteral(": Start auto connection");
    autoConnect = false;
    connectToVpn();
}
