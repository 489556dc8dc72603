/*
 * Runs the OpenVPN program through the service process for the UDP, TCP and Stealth transports.
 * connectToServer checks the settings and starts the attempt deadline. Stealth first starts
 * stunnel, whose started signal leads to startOpenVpn; the other transports call startOpenVpn
 * directly, which opens the management server, writes the configuration and starts the program.
 * Stopping sends a terminate signal and arms sigTermTimer. The program's end, whether reported by
 * the service or assumed when that timer fires, reaches onOpenVpnProcessFinished. stopRequested
 * decides whether an end counts as asked for or as a crash.
 */
#include "openvpn_client.h"

#include "config_resources.h"
#include "base/utils.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QSysInfo>

OpenVpnClient::OpenVpnClient(QObject* parent)
    : VpnClient(QStringLiteral("openvpn"), 61973, parent)
    , stunnel(new Stunnel(this))
{
    // The configuration templates come from these resources, so they must be registered before any
    // template path is read.
    initConfigResources();
    setObjectName(QStringLiteral("OpenVpnClient"));
    connect(&sigTermTimer, &QTimer::timeout, this, &OpenVpnClient::openVpnStateSigTermHandlerTimerEvent);
    connect(&vpnProcess, &ServiceProcess::started, this, &OpenVpnClient::onOpenVpnProcessStarted);
    connect(&vpnProcess, &ServiceProcess::finished, this, &OpenVpnClient::onOpenVpnProcessFinished);
    connect(&tcpServer, &TcpServer::readyRead, this, &OpenVpnClient::onReadyReadDataFromManagementInterface);
    connect(&tcpServer, &TcpServer::socketError, this, &OpenVpnClient::onManagementError);
    // One timeout per wait; each stop or lost connection arms it again.
    sigTermTimer.setSingleShot(true);
    connect(stunnel, &Stunnel::started, this, &OpenVpnClient::onStunnelStarted);
}

OpenVpnClient::~OpenVpnClient()
{
    destroying = true;
    settings.reconnectOnError = false;
    if (vpnProcess.state() == 2)
        disconnectFromServer();
}

QString OpenVpnClient::executablePath() const
{
    // For example, with the application in /opt/app and an x86_64 CPU, this gives
    // /opt/app/openvpn/x86_64/bin/ followed by the executable name.
    return QCoreApplication::applicationDirPath()
        + QStringLiteral("/%1/%2/bin/%3").arg(processName, QSysInfo::currentCpuArchitecture(), Utils::executableName(processName, false));
}

QString OpenVpnClient::configTemplatePath() const
{
    switch (settings.protocol) {
    case NetworkProtocol::OpenVpnUdp:
    case NetworkProtocol::OpenVpnTcp:
        return QStringLiteral(":/resources/config/general.ovpn");
    case NetworkProtocol::Stealth:
        return QStringLiteral(":/resources/config/stunnel.ovpn");
    // WireGuard, like any unlisted value, falls through to the log and an empty path.
    case NetworkProtocol::WireGuard:
        break;
    }
    qCritical().noquote() << objectName() + QStringLiteral(": Unknown protocol");
    return QString();
}

QStringList OpenVpnClient::transitionLines() const
{
    return {QStringLiteral("WAIT,,,,,,"), QStringLiteral("TCP_CONNECT,,,,,,")};
}

void OpenVpnClient::processConfigText(QString& text)
{
    // The placeholders are only filled for UDP and TCP; a Stealth configuration is used as its
    // template has it.
    if (settings.protocol != NetworkProtocol::Stealth) {
        text.replace(QStringLiteral("<SERVER>"), settings.serverAddress);
        text.replace(QStringLiteral("<PROTOCOL>"), settings.protocol == NetworkProtocol::OpenVpnUdp ? QStringLiteral("udp") : QStringLiteral("tcp"));
        text.replace(QStringLiteral("<PORT>"), QString::number(settings.port));
        // listeningPort is the port the management server listens on, so startCommunicationServer
        // has to run before this text is built.
        text.replace(QStringLiteral("<MANAGEMENT_PORT>"), QString::number(listeningPort));
    }

    // Extra directives that insertAdditionalData adds to the configuration text: verbosity 3 and
    // Windows DNS handling.
    QStringList lines{QStringLiteral("verb %1").arg(3), QStringLiteral("register-dns"), QStringLiteral("dhcp-renew"), QStringLiteral("block-outside-dns")};
    if (settings.protocol == NetworkProtocol::OpenVpnUdp)
        lines << QStringLiteral("mute-replay-warnings") << QStringLiteral("replay-window 256");
    // With IPv6 off, the server's pushed IPv6 address, routes and IPv6 gateway redirect are
    // ignored.
    if (!settings.ipv6Enabled)
        lines << QStringLiteral("pull-filter ignore ifconfig-ipv6") << QStringLiteral("pull-filter ignore route-ipv6")
              << QStringLiteral("pull-filter ignore 'redirect-gateway ipv6'");
    // User DNS replaces the servers the server pushes. For two user addresses, two "dhcp-option
    // DNS" lines follow the two ignore filters.
    if (settings.userDns.isValid()) {
        lines << QStringLiteral("pull-filter ignore 'dhcp-option DNS'") << QStringLiteral("pull-filter ignore 'dhcp-option DNS6'");
        for (const QString& address : settings.userDns.addresses())
            lines << QStringLiteral("dhcp-option DNS %1").arg(address);
    }
    insertAdditionalData(lines, text);
}

// Used for failures found before anything is started.
void OpenVpnClient::fail(const QString& text)
{
    lastError = text;
    qCritical().noquote() << objectName() + QStringLiteral(": ") + lastError;
    setState(ConnectionState::Error, lastError, false);
}

bool OpenVpnClient::connectToServer()
{
    // A timer left from an earlier stop would otherwise report the end of the new run.
    sigTermTimer.stop();
    lastError.clear();
    // This ends any earlier run. lastError has just been cleared, so the Disconnected state it may
    // set carries no error text.
    disconnectFromServer();

    // false is returned only for these checks; failures later in the attempt arrive as state
    // changes.
    if (settings.serverAddress.isEmpty()) {
        fail(tr("OpenVPN server is empty!"));
        return false;
    }
    // The address goes into the configuration and the service's command line: only a plain name.
    if (!isUsableServerAddress(settings.serverAddress)) {
        fail(tr("The VPN server address is not valid"));
        return false;
    }
    if (!QFile::exists(executablePath())) {
        fail(QStringLiteral("OpenVPN executable '%1' does not exists").arg(executablePath()));
        return false;
    }
    startAttemptDeadline();
    if (settings.protocol == NetworkProtocol::Stealth) {
        // A refused start takes the same path as a failed startup report, synchronously.
        if (!stunnel->start(settings.serverAddress))
            onStunnelStarted(false);
    } else {
        startOpenVpn();
    }
    return true;
}

void OpenVpnClient::startOpenVpn()
{
    // Each step logs and sets its own failure; returning here leaves the state unchanged.
    if (!startCommunicationServer())
        return;
    if (!prepareConfigFile())
        return;
    // From here on, an end of the program counts as a crash unless a stop is asked for.
    stopRequested = false;
    // Cleared so that the first ASSIGN_IP line of this run is taken.
    assignedIp.clear();

    const QString logFile = vpnLogFilePath();
    const QStringList arguments{executablePath(),
                                QStringLiteral("--config"),
                                configFilePath(),
                                QStringLiteral("--management"),
                                managementHostName,
                                QString::number(listeningPort),
                                QStringLiteral("--management-query-passwords"),
                                QStringLiteral("--management-client"),
                                QStringLiteral("--log-append"),
                                logFile};
    // The program appends to the log, so earlier runs are kept and marked off by a separator line.
    if (QFile::exists(logFile))
        Utils::appendSeparatorLine(logFile);
    else
        Utils::createEmptyFile(logFile);

    // Set before the start request, so a quick failure report from the service follows Connecting
    // rather than coming before it.
    setState(ConnectionState::Connecting, QString(), false);
    vpnProcess.start(arguments);
    // After the tunnel program: nothing waits for the tool, and the service starts programs in
    // the order asked.
    runNetworkTool();
}

void OpenVpnClient::onStunnelStarted(bool success)
{
    if (success) {
        startOpenVpn();
        return;
    }
    qCritical().noquote() << objectName() + QStringLiteral(": Critical error, can't start Stealth mode properly");
    // Without the TLS tunnel there is nothing to connect to: end the attempt visibly.
    lastError = tr("Stealth mode could not be started");
    setState(ConnectionState::Error, lastError, false);
}

void OpenVpnClient::onOpenVpnProcessStarted()
{
}

bool OpenVpnClient::disconnectFromServer()
{
    // The watchdog must not count the stop's waiting lines as a stalled connection.
    stopTransitionLineTimer();
    // The coming end is then taken as asked for, with exit code 0 in the timer path.
    stopRequested = true;
    const int processState = vpnProcess.state();
    // The service's reports tell whether the run is alive; no process list is asked.
    const bool running = processState == 1 || processState == 2;
    if (running) {
        // Killing is the fallback when the terminate signal cannot be sent.
        if (!sendTerminateSignal())
            killProcess();
        // A service that never reports the end (it lost the run, or went away) must not keep
        // the client in Disconnecting.
        if (!sigTermTimer.isActive())
            sigTermTimer.start(stopDeadlineMs);
    }
    if (settings.protocol == NetworkProtocol::Stealth)
        stunnel->stop();
    // When nothing runs, lastError is kept in the Disconnected state, so a failure text stays
    // visible.
    if (!running) {
        // No run whose end could be awaited (refused, never started, already ended).
        if (connectionState != ConnectionState::Disconnected && connectionState != ConnectionState::Reconnecting)
            setState(ConnectionState::Disconnected, lastError, false);
    } else if (connectionState != ConnectionState::Disconnecting && connectionState != ConnectionState::Disconnected
               && connectionState != ConnectionState::Reconnecting) {
        setState(ConnectionState::Disconnecting, QString(), false);
    }
    // Stopping never fails from the caller's point of view.
    return true;
}

void OpenVpnClient::openVpnStateSigTermHandlerTimerEvent()
{
    // The wait is over: a run still alive is killed, and its end is reported here instead of by
    // the service.
    const bool running = vpnProcess.state() != 0;
    qInfo().noquote() << objectName() + QStringLiteral(": Timeout while waiting for notification from openvpn process..");
    qInfo().noquote() << objectName() + QStringLiteral(": Checking if openvpn process is running: %1").arg(Utils::boolText(running));
    if (running)
        killProcess();
    // An end nobody asked for is a crash: it may be reconnected.
    onOpenVpnProcessFinished(stopRequested ? 0 : 1);
}

// OpenVPN quits when its management connection is gone; the service's report of the end may
// never come (a service that restarted meanwhile knows nothing of the run).
void OpenVpnClient::onManagementError(QAbstractSocket::SocketError error)
{
    // Only a close by OpenVPN counts, and only while no stop was asked, the client is not already
    // down and no wait is running.
    if (error != QAbstractSocket::RemoteHostClosedError || stopRequested || connectionState == ConnectionState::Disconnected
        || connectionState == ConnectionState::Error || sigTermTimer.isActive())
        return;
    qInfo().noquote() << objectName() + QStringLiteral(": Management connection closed, waiting for the program's end");
    sigTermTimer.start(stopDeadlineMs);
}

void OpenVpnClient::onOpenVpnProcessFinished(int exitCode)
{
    // The configuration file is dropped with the run. Stopping the timer here keeps a timeout from
    // reporting the same end a second time.
    configFile.reset();
    sigTermTimer.stop();
    reportProgramEnd(exitCode);
}
