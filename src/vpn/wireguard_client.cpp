/*
 * Drives a WireGuard tunnel through a service helper program. connectToServer() checks the
 * address, the keys and the executable, opens the management listener and enters Connecting. It
 * then adds the tunnel, after first removing one that a crashed run may have left. Adding writes a
 * configuration holding the private key and has vpnProcess run the helper with --add and the
 * listener's port. The helper connects back and sends ">STATE:" and ">BYTECOUNT:" lines, which
 * processManagementLine() turns into states and byte counts. Stopping runs the helper with
 * --remove through removeProcess, and programEndTimer forces Disconnected when the end is not
 * reported in time.
 */
#include "wireguard_client.h"

#include "wireguard_credentials.h"

#include "base/application_paths.h"
#include "base/env.h"
#include "base/utils.h"
#include "platform/private_file.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// The port placed after the server address in the Endpoint line.
const int wireGuardPort = 55888;
// The loop runs while the counter is below 99, so numbered names stop at 98.
const int maxFileCounter = 99;
// 3 s is the wait for the program's end after the management connection closes without a stop, and
// the fallback after a crash.
const int programEndWaitMs = 3000;
// Shared by every instance and never reset, so the numbering goes on from the last name taken.
int fileCounter = 1;
} // namespace

WireGuardClient::WireGuardClient(QObject* parent)
    : VpnClient(QStringLiteral("wireguard-service"), 62973, parent)
    , removeProcess(QStringLiteral("wireguard-service"))
{
    setObjectName(QStringLiteral("WireGuardClient"));
    // Both the end and a failure of the removal lead to onRemovalFinished(), so a leftover tunnel
    // that cannot be removed does not block adding the new one.
    connect(&removeProcess, &ServiceProcess::finished, this, &WireGuardClient::onRemovalFinished);
    connect(&removeProcess, &ServiceProcess::error, this, &WireGuardClient::onRemovalFinished);
    connect(&vpnProcess, &ServiceProcess::finished, this, &WireGuardClient::onWireGuardProcessFinished);
    connect(&vpnProcess, &ServiceProcess::started, this, &WireGuardClient::onWireGuardProcessStarted);
    connect(&tcpServer, &TcpServer::readyRead, this, &WireGuardClient::onReadyReadDataFromManagementInterface);
    connect(&tcpServer, &TcpServer::socketError, this, &WireGuardClient::onSocketError);
    connect(&logger, &WireGuardLogger::lineReaded, this, &WireGuardClient::onWireGuardLoggerLineReaded);
    programEndTimer.setSingleShot(true);
    programEndTimer.setInterval(programEndWaitMs);
    connect(&programEndTimer, &QTimer::timeout, this, &WireGuardClient::onProgramEndOverdue);
}

WireGuardClient::~WireGuardClient()
{
    // These are set first so that a program end reported during destruction neither changes the
    // state nor reconnects.
    destroying = true;
    settings.reconnectOnError = false;
    // The removal and the stop are sent only for a run the service reports as alive.
    if (vpnProcess.state() != 0) {
        stopTransitionLineTimer();
        stopRequested = true;
        stop(true);
    }
}

QString WireGuardClient::configFolder()
{
    return ApplicationPaths::dataPath() + QStringLiteral("/config");
}

// The tunnel's name, which the service knows it by.
QString WireGuardClient::configBaseName()
{
    // "wg-" plus the identifier, cut to 13 characters. For example, an identifier "abcdefghijkl"
    // gives "wg-abcdefghij".
    return (QStringLiteral("wg-") + Environment::brandIdentifier()).left(13);
}

QString WireGuardClient::leftoverConfigPath()
{
    const QString path = configFolder() + QLatin1Char('/') + configBaseName() + QStringLiteral(".conf");
    // Only the unnumbered name is looked for; a leftover file with a numbered name is not found
    // here.
    return QFile::exists(path) ? path : QString();
}

QStringList WireGuardClient::removalCommand(const QString& configPath)
{
    // The result is the helper's path under "/wireguard/bin/", then "--remove" and the path.
    // executablePath() takes the first element.
    return {QCoreApplication::applicationDirPath() + QStringLiteral("/wireguard/bin/%1").arg(Utils::executableName(QStringLiteral("wireguard-service"), false)),
            QStringLiteral("--remove"), configPath};
}

QString WireGuardClient::executablePath() const
{
    return removalCommand(QString()).first();
}

QString WireGuardClient::configTemplatePath() const
{
    return QStringLiteral(":/resources/config/wg-orvanta.conf");
}

QString WireGuardClient::configText(const WireGuardKeys& keys, const QString& serverAddress, const DnsSettings& dns)
{
    // Missing keys give an empty text, which callers take to mean there is nothing to start.
    if (keys.ip.isEmpty() || keys.privateKey.isEmpty() || keys.serverPublicKey.isEmpty())
        return QString();
    // Every value lands on a line of its own: a line break in one would add settings.
    if (!WireGuardCredentials::areUsable(keys) || !isUsableServerAddress(serverAddress)) {
        qCritical().noquote() << QStringLiteral("WireGuardClient: Refused to write a configuration with an unusable address or key");
        return QString();
    }
    QStringList dnsServers;
    // Entries that are not IP addresses are left out. With none left, the line reads "DNS = " with
    // nothing after it.
    for (const QString& address : dns.addresses()) {
        if (isIpAddress(address))
            dnsServers.append(address);
        else
            qWarning().noquote() << QStringLiteral("WireGuardClient: Dropped a DNS server that is no IP address");
    }
    const QStringList lines{QStringLiteral("[Interface]"),
                            QStringLiteral("PrivateKey = %1").arg(keys.privateKey),
                            QStringLiteral("Address = %1/32").arg(keys.ip),
                            QStringLiteral("DNS = %1").arg(dnsServers.join(QLatin1Char(','))),
                            QString(),
                            QStringLiteral("[Peer]"),
                            QStringLiteral("PublicKey = %1").arg(keys.serverPublicKey),
                            QStringLiteral("AllowedIPs = %1").arg(QStringList{QStringLiteral("0.0.0.0/0")}.join(QLatin1Char(','))),
                            QStringLiteral("Endpoint = %1:%2").arg(serverAddress).arg(wireGuardPort),
                            QString()};
    // The lines are joined by LF, and the empty last element makes the text end in a newline.
    return lines.join(QLatin1Char('\n'));
}

QString WireGuardClient::chooseConfigFilePath(const QString& folder)
{
    const QString base = configBaseName();
    const QString candidate = folder + QLatin1Char('/') + base + QStringLiteral(".conf");
    // The plain name is reused when a stale file of that name can be deleted; the second exists()
    // tells whether the remove() worked.
    if (QFile::exists(candidate))
        QFile::remove(candidate);
    if (!QFile::exists(candidate))
        return candidate;
    // An old file that cannot be deleted keeps its name; take the next free one.
    for (; fileCounter < maxFileCounter; ++fileCounter) {
        const QString numbered = folder + QLatin1Char('/') + base + QStringLiteral("%1.conf").arg(fileCounter);
        if (!QFile::exists(numbered))
            return numbered;
    }
    return QString();
}

quint64 WireGuardClient::parseSize(const QString& text)
{
    // The number before the suffix is read with toFloat() and multiplied by the factor; for
    // example, "1.5 KiB" gives 1.5 × 1024 = 1536.
    static const QList<QPair<QString, float>> units{{QStringLiteral(" B"), 1.0f},
                                                   {QStringLiteral(" KiB"), 1024.0f},
                                                   {QStringLiteral(" MiB"), 1048576.0f},
                                                   {QStringLiteral(" GiB"), 1073741824.0f},
                                                   {QStringLiteral(" TiB"), 1099511627776.0f}};
    for (const auto& unit : units) {
        if (text.endsWith(unit.first)) {
            QString number = text;
            number.remove(unit.first);
            const float bytes = number.toFloat() * unit.second;
            // Negative, not a number or beyond 64 bits: no size (the conversion would be undefined).
            if (bytes >= 0.0f && bytes < 18446744073709551616.0f)
                return quint64(bytes);
            // A suffix matched but the value was out of range, so no other suffix is tried.
            break;
        }
    }
    // An unknown suffix or a bad number gives 0 and is logged with an excerpt of the text.
    qCritical().noquote() << QStringLiteral("ConnectionStatistics: Parse error, %1").arg(Utils::logExcerpt(text));
    return 0;
}

bool WireGuardClient::prepareConfigFile()
{
    // The text is built again from the current credentials. connectToServer() already checked that
    // it is not empty.
    const QString text = configText(WireGuardCredentials::current(), settings.serverAddress, settings.effectiveDns());
    const QString folder = configFolder();
    Utils::ensureFolder(folder);
    configPath = chooseConfigFilePath(folder);
    if (configPath.isEmpty()) {
        qCritical().noquote() << objectName() + QStringLiteral(": Cannot prepare WireGuard config file");
        return false;
    }
    // The private key must never be readable by others, not even while it is being written.
    if (!PrivateFile::write(configPath, text.toUtf8())) {
        qCritical().noquote() << objectName() + QStringLiteral(": Cannot save WireGuard config file to '%1'").arg(configPath);
        return false;
    }
    QFile::setPermissions(configPath, QFileDevice::Permissions());
    logger.reset();
    // log.bin beside the configuration is handed to the logger only when ">STATE:CONNECTED"
    // arrives.
    logFilePath = QFileInfo(configPath).absolutePath() + QStringLiteral("/log.bin");
    return true;
}

bool WireGuardClient::connectToServer()
{
    // A stop deadline left over from an earlier stop must not end the new attempt.
    programEndTimer.stop();
    lastError.clear();
    // Any run still going is stopped first. This sets stopRequested, which is cleared again below
    // only once every check has passed.
    disconnectFromServer();
    if (settings.serverAddress.isEmpty()) {
        lastError = tr("Server name is empty!");
        qCritical().noquote() << objectName() + QStringLiteral(": ") + lastError;
        setState(ConnectionState::Error, lastError, false);
        return false;
    }
    // The address goes into the tunnel configuration: only a plain name or address.
    if (!isUsableServerAddress(settings.serverAddress)) {
        lastError = tr("The VPN server address is not valid");
        qCritical().noquote() << objectName() + QStringLiteral(": ") + lastError;
        setState(ConnectionState::Error, lastError, false);
        return false;
    }
    // Credentials or an address that cannot go into the configuration leave nothing to start.
    if (configText(WireGuardCredentials::current(), settings.serverAddress, settings.effectiveDns()).isEmpty()) {
        lastError = tr("The WireGuard credentials are not usable");
        qCritical().noquote() << objectName() + QStringLiteral(": ") + lastError;
        setState(ConnectionState::Error, lastError, false);
        return false;
    }
    if (!QFile::exists(executablePath())) {
        lastError = QStringLiteral("Executable '%1' does not exists").arg(executablePath());
        qCritical().noquote() << objectName() + QStringLiteral(": ") + lastError;
        setState(ConnectionState::Error, lastError, false);
        return false;
    }
    // startCommunicationServer() sets Error itself when it fails.
    if (!startCommunicationServer())
        return true;
    stopRequested = false;
    setState(ConnectionState::Connecting, QString(), false);
    // The deadline runs from here until a state other than Connecting is set.
    startAttemptDeadline();
    // The service keeps one tunnel of a name: one left by a crashed run goes first.
    const QString leftover = leftoverConfigPath();
    if (!leftover.isEmpty()) {
        qInfo().noquote() << objectName() + QStringLiteral(": Removing the tunnel an earlier run may have left");
        // addTunnel() then runs from onRemovalFinished() once the removal ends or fails.
        addAfterRemoval = true;
        removeProcess.start(removalCommand(leftover));
        return true;
    }
    addTunnel();
    return true;
}

void WireGuardClient::addTunnel()
{
    // A stop asked for during the removal cancels the add.
    if (stopRequested)
        return;
    if (!prepareConfigFile()) {
        lastError = tr("The WireGuard configuration could not be written. Check the free space of your disk, then try again.");
        setState(ConnectionState::Error, lastError, false);
        return;
    }
    // For example, "<exe> --add <config> --port 62973". The port is the one the listener actually
    // bound, which may be above 62973.
    vpnProcess.start({executablePath(), QStringLiteral("--add"), configPath, QStringLiteral("--port"), QString::number(listeningPort)});
    runNetworkTool();
}

void WireGuardClient::onRemovalFinished()
{
    // Only a removal started by connectToServer() leads to an add; a removal started by stopping
    // ends here.
    if (!addAfterRemoval)
        return;
    addAfterRemoval = false;
    addTunnel();
}

bool WireGuardClient::sendTerminateSignal()
{
    // No management command is sent. The helper is run with --remove on the current configuration,
    // and true is returned without waiting for it to finish.
    tcpServer.setClosing(true);
    removeProcess.start(removalCommand(configPath));
    return true;
}

void WireGuardClient::stop(bool running)
{
    if (running) {
        sendTerminateSignal();
        // Disconnected follows later, from the program's end, a ">STATE:DISCONNECTED" line or
        // programEndTimer.
        setState(ConnectionState::Disconnecting, QString(), false);
        qInfo().noquote() << objectName() + QStringLiteral(": Stopping Windows service");
        // A service that never reports the end must not keep the client in Disconnecting.
        programEndTimer.start(stopDeadlineMs);
    } else {
        // With no run alive the state goes straight to Disconnected and carries the last error.
        setState(ConnectionState::Disconnected, lastError, false);
    }
}

bool WireGuardClient::disconnectFromServer()
{
    stopTransitionLineTimer();
    addAfterRemoval = false;
    // The service's reports tell whether the tunnel's run is alive.
    const bool running = vpnProcess.state() != 0;
    stopRequested = true;
    // For example, in Error with no run, stop(false) sets Disconnected; in Disconnected with no
    // run, nothing happens.
    if (running || connectionState != ConnectionState::Disconnected)
        stop(running);
    return true;
}

void WireGuardClient::onReadyReadDataFromManagementInterface()
{
    while (tcpServer.canReadLine()) {
        // simplified() trims and collapses whitespace, so CR LF endings do not affect the prefix
        // checks. A line that ends up empty is skipped.
        const QString line = tcpServer.readLine().simplified();
        if (line.isEmpty())
            continue;
        checkTransitionLine(line);
        // A malformed line ends this read, and the lines after it stay buffered until the next
        // readyRead.
        if (!processManagementLine(line))
            return;
    }
}

bool WireGuardClient::processManagementLine(const QString& line)
{
    const QString byteCountPrefix = QStringLiteral(">BYTECOUNT:");
    // Byte counts arrive often, so they are not logged.
    if (!line.startsWith(byteCountPrefix))
        qInfo().noquote() << objectName() + QStringLiteral(": [") + line + QLatin1Char(']');

    if (line.startsWith(QLatin1String(">STATE:CONNECTED"))) {
        setState(ConnectionState::Connected, QString(), false);
        logger.setFileName(logFilePath);
        logger.readAvailable();
    } else if (line.startsWith(QLatin1String(">STATE:DISCONNECTED"))) {
        // The tunnel is down: its key need not wait for the service's report of the program's end.
        removeConfigFile();
        setState(ConnectionState::Disconnected, QString(), false);
    } else if (line.startsWith(QLatin1String(">STATE:ERROR"))) {
        const QStringList parts = line.split(QLatin1Char(':'));
        // For example, ">STATE:ERROR:reason" splits into three parts and "reason" becomes the
        // error. A reason holding its own ':' gives more parts and keeps the previous error.
        if (parts.size() == 3)
            lastError = parts.at(2);
        setState(ConnectionState::Error, lastError, true);
    } else if (line.startsWith(byteCountPrefix)) {
        QString counts = line;
        counts.remove(byteCountPrefix);
        // For example, ">BYTECOUNT:1.5 KiB, 200 B" gives 1536 bytes received and 200 sent.
        const QStringList parts = counts.split(QStringLiteral(", "));
        // Any count other than two fields ends the processing of this batch of lines.
        if (parts.size() != 2)
            return false;
        ByteCount count;
        count.received = parseSize(parts.at(0));
        count.sent = parseSize(parts.at(1));
        updateByteCount(count);
    }
    return true;
}

void WireGuardClient::onSocketError(QAbstractSocket::SocketError socketError)
{
    // Only the peer closing the connection matters here; other errors leave the state alone.
    if (socketError != QAbstractSocket::RemoteHostClosedError)
        return;
    // A crashed service program closes the connection before its end is reported; going down
    // now would take the crash for a plain disconnect and never reconnect.
    if (!stopRequested && connectionState != ConnectionState::Disconnected) {
        qInfo().noquote() << objectName() + QStringLiteral(": Management connection closed, waiting for the program's end");
        // onWireGuardProcessFinished() stops this timer when the end arrives; otherwise
        // Disconnected is forced after 3 s.
        programEndTimer.start(programEndWaitMs);
        return;
    }
    // While stopping, the closed connection ends the attempt at once. When already Disconnected,
    // setState() ignores the call.
    setState(ConnectionState::Disconnected, QString(), false);
}

void WireGuardClient::onProgramEndOverdue()
{
    if (connectionState != ConnectionState::Disconnected)
        setState(ConnectionState::Disconnected, QString(), false);
}

// Lines the logger reads are not used.
void WireGuardClient::onWireGuardLoggerLineReaded(const QString&)
{
}

// The tunnel is gone: its configuration (with the private key) goes too, and a file still there at
// the next start means a tunnel that may still run.
void WireGuardClient::removeConfigFile()
{
    // An empty path or a missing file leaves nothing to do; only a failed removal is logged.
    if (!configPath.isEmpty() && QFile::exists(configPath) && !QFile::remove(configPath))
        qWarning().noquote() << objectName() + QStringLiteral(": Cannot remove the WireGuard config file '%1'").arg(configPath);
}

void WireGuardClient::onWireGuardProcessStarted()
{
    qInfo().noquote() << objectName() + QStringLiteral(": WireGuard process started");
}

void WireGuardClient::onWireGuardProcessFinished(int exitCode)
{
    qInfo().noquote() << objectName() + QStringLiteral(": Process is finished");
    // The overdue timer is stopped first, so it cannot set Disconnected after reportProgramEnd()
    // has chosen between Disconnected and Reconnecting.
    programEndTimer.stop();
    configFile.reset();
    removeConfigFile();
    reportProgramEnd(exitCode);
}
