/*
 * Holds what every tunnel client shares: state changes through setState() and the
 * connectionStateChanged signal, the management listener, the configuration copy and two watchdog
 * timers. Setting any state other than Connecting stops the attempt deadline, so a subclass starts
 * the deadline with startAttemptDeadline() after it enters Connecting. The transition-line timer
 * restarts on each line that holds a subclass marker and stops on any other line, so 20 seconds
 * with nothing after a waiting line end the attempt in Error. A refused program start, an expired
 * timer and the program's end each lead here to a setState() call.
 */
#include "vpn_client.h"

#include "base/application_paths.h"
#include "base/logger.h"
#include "base/utils.h"

#include <QDebug>
#include <QFileInfo>
#include <QRegularExpression>

VpnClient::VpnClient(const QString& processName, quint16 requestedManagementPort, QObject* parent)
    : QObject(parent)
    , processName(processName)
    , vpnProcess(processName)
    , requestedManagementPort(requestedManagementPort)
    , networkToolProcess(new ServiceProcess(QStringLiteral("network-tool"), this))
{
    // Both types travel through signals, so they are registered for queued connections.
    qRegisterMetaType<ConnectionState::Id>();
    qRegisterMetaType<DnsSettings>();
    transitionLineTimer.setSingleShot(true);
    // 20 000 ms is the longest wait after a waiting line before the attempt is given up.
    transitionLineTimer.setInterval(20000);
    connect(&transitionLineTimer, &QTimer::timeout, this, &VpnClient::onTransitionLineTimerTimeout);
    // A program that never speaks, or a Stealth tunnel that never comes up, must not leave
    // the attempt waiting for ever.
    attemptDeadline.setSingleShot(true);
    // 60 000 ms by default; setAttemptDeadline() changes it.
    attemptDeadline.setInterval(60000);
    connect(&attemptDeadline, &QTimer::timeout, this, &VpnClient::onAttemptDeadline);
    connect(&vpnProcess, &ServiceProcess::error, this, &VpnClient::onProgramNotStarted);
    // Only the program the service started for this run may take the management connection.
    connect(&vpnProcess, &ServiceProcess::started, this, [this] { tcpServer.setExpectedPeer(vpnProcess.pid()); });
}

void VpnClient::onProgramNotStarted(int error)
{
    // A failure reported while stopping, when already stopped or failed, or during destruction
    // changes nothing.
    if (destroying || connectionState == ConnectionState::Disconnecting || connectionState == ConnectionState::Disconnected
        || connectionState == ConnectionState::Error)
        return;
    qWarning().noquote() << objectName() + QStringLiteral(": The service did not start the tunnel program (error %1)").arg(error);
    stopTransitionLineTimer();
    attemptDeadline.stop();
    // The configuration copy is released along with the attempt.
    configFile.reset();
    lastError = tr("The tunnel program could not be started (error %1). Restart the application; if this happens again, reinstall it.").arg(error);
    setState(ConnectionState::Error, lastError, false);
}

void VpnClient::setConnectionSettings(const VpnConnectionSettings& value)
{
    settings = value;
}

QString VpnClient::configFilePath() const
{
    // Empty when no configuration copy exists, for example after a failed start.
    return configFile ? QFileInfo(configFile->fileName()).absoluteFilePath() : QString();
}

void VpnClient::setState(ConnectionState::Id id, const QString& text, bool critical)
{
    // A repeated state is swallowed, so listeners see each change once. For example, Error
    // followed by Error emits once and keeps the first text.
    if (id == connectionState)
        return;
    // Leaving Connecting for any state ends the attempt's deadline; entering Connecting leaves the
    // deadline as it is.
    if (id != ConnectionState::Connecting)
        attemptDeadline.stop();
    connectionState = id;
    // The same text goes out both as the additional data and as the error description.
    emit connectionStateChanged(id, text, critical, text);
}

bool VpnClient::startCommunicationServer()
{
    // The bound port lies in requestedManagementPort … +99; 0 means none was free.
    listeningPort = tcpServer.start(managementHostName, requestedManagementPort);
    if (listeningPort == 0) {
        setState(ConnectionState::Error, tr("Can't start communication server!"), false);
        return false;
    }
    return true;
}

void VpnClient::stopTransitionLineTimer()
{
    if (transitionLineTimer.isActive())
        transitionLineTimer.stop();
}

bool VpnClient::checkTransitionLine(const QString& line)
{
    // A line that holds any marker restarts the 20-second countdown and returns true. A line with
    // none stops the countdown and returns false. Empty markers are skipped, since they would
    // match every line.
    const QStringList waiting = transitionLines();
    for (const QString& marker : waiting) {
        if (!marker.isEmpty() && line.contains(marker)) {
            transitionLineTimer.start();
            return true;
        }
    }
    stopTransitionLineTimer();
    return false;
}

void VpnClient::updateByteCount(const ByteCount& value)
{
    byteCount = value;
    emit byteCountChanged(byteCount.received, byteCount.sent);
}

void VpnClient::runNetworkTool()
{
    // network-tool is started with "--ipv6 enable" or "--ipv6 disable", following the attempt's
    // settings.
    networkToolProcess->start({Utils::executableName(QStringLiteral("network-tool"), true), QStringLiteral("--ipv6"),
                               settings.ipv6Enabled ? QStringLiteral("enable") : QStringLiteral("disable")});
}

QString VpnClient::vpnLogFilePath() const
{
    // The tunnel log sits beside the application log: every "-app" in the path becomes "-vpn", so
    // "x-app.log" gives "x-vpn.log".
    return Logger::instance()->logFilePath().replace(QStringLiteral("-app"), QStringLiteral("-vpn"));
}

void VpnClient::reportProgramEnd(int exitCode)
{
    // A second report of the same end does nothing.
    if (connectionState == ConnectionState::Disconnected) {
        qInfo().noquote() << objectName() + QStringLiteral(": Already in disconnected state");
        return;
    }
    if (destroying)
        return;
    qInfo().noquote() << objectName() + QStringLiteral(": Process finished with code: %1").arg(exitCode);
    // A nonzero code replaces the last error with "CrashExit". A zero code keeps whatever error
    // came before, which may be empty.
    if (exitCode != 0)
        lastError = QStringLiteral("CrashExit");
    setState(ConnectionState::Disconnected, lastError, false);
    // Reconnecting follows Disconnected only when the end was not asked for and the settings allow
    // reconnecting.
    if (!stopRequested && settings.reconnectOnError) {
        qInfo().noquote() << objectName() + QStringLiteral(": Reconnecting...");
        setState(ConnectionState::Reconnecting, QString(), true);
    }
}

void VpnClient::insertAdditionalData(const QStringList& lines, QString& text)
{
    QString block;
    for (const QString& line : lines) {
        // One directive per line: a line break would smuggle in another.
        if (Utils::hasLineBreak(line)) {
            qWarning().noquote() << QStringLiteral("VpnClient: Dropped a configuration line holding a line break");
            continue;
        }
        // For example, lines {"a", "b"} give "a\r\nb\r\n". No lines give an empty block, which
        // still removes the placeholder.
        block += line + QStringLiteral("\r\n");
    }
    text.replace(QStringLiteral("<ADDITIONAL_DATA>"), block);
}

bool VpnClient::isUsableServerAddress(const QString& address)
{
    return isHostNameOrAddress(address);
}

bool VpnClient::prepareConfigFile()
{
    const QString templatePath = configTemplatePath();
    if (templatePath.isEmpty())
        return false;
    // It holds the tunnel's key: in the user's own folder, not the shared temporary one.
    configFile.reset(Utils::localCopyOfResource(templatePath, nullptr, ApplicationPaths::runFilesPath()));
    if (!configFile || !configFile->isOpen()) {
        qCritical().noquote() << objectName() + QStringLiteral(": Config does not exist or empty!");
        return false;
    }
    // The copy is read whole, changed by processConfigText() and written back over itself. The
    // seek and resize(0) make the new text replace the old one instead of being appended to it or
    // leaving an old tail.
    configFile->seek(0);
    QString text = QString::fromUtf8(configFile->readAll());
    processConfigText(text);
    configFile->seek(0);
    configFile->resize(0);
    configFile->write(text.toLatin1());
    configFile->flush();
    return true;
}

// Does nothing here; a subclass that fills in the template overrides it.
void VpnClient::processConfigText(QString&)
{
}

bool VpnClient::sendTerminateSignal()
{
    // Without a management connection nothing can be sent, and false is returned.
    if (!tcpServer.isConnected())
        return false;
    // Success means the socket accepted at least one byte of the CR LF-terminated command.
    const bool sent = tcpServer.write("signal SIGTERM\r\n") > 0;
    // Closing is set even when the write failed, so the disconnect that follows is logged as
    // expected.
    tcpServer.setClosing(true);
    qInfo().noquote() << objectName() + QStringLiteral(": Sent TERM signal, status: '%1'").arg(Utils::boolText(sent));
    return sent;
}

void VpnClient::killProcess()
{
    vpnProcess.kill();
}

void VpnClient::onAttemptDeadline()
{
    // interval() gives the deadline in use: 60000 unless setAttemptDeadline() changed it.
    qCritical().noquote() << objectName() + QStringLiteral(": The tunnel was not up after %1 ms, giving up").arg(attemptDeadline.interval());
    lastError = tr("The VPN server did not answer in time. Check your Internet connection, or try another server or protocol.");
    // Error is set first so the timeout's reason is reported before the subclass's
    // disconnectFromServer() moves the state on.
    setState(ConnectionState::Error, lastError, false);
    disconnectFromServer();
}

void VpnClient::onTransitionLineTimerTimeout()
{
    qCritical().noquote() << objectName()
            + QStringLiteral(": Perhaps you are on a very slow network or your connection settings do not allow you to connect. "
                             "Try changing the server, protocol, or network port.");
    // As with the attempt deadline, Error comes before the subclass's stop, so the reason is
    // reported first.
    setState(ConnectionState::Error, QStringLiteral("Unable to connect to the selected VPN server"), false);
    disconnectFromServer();
}
