#include "vpn_core.h"

#include "base/application_paths.h"
#include "service/service_controller.h"
#include "vpn/wireguard_client.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

void VpnCore::switchProtectionOff()
{
    keepProtection = false;
    if (!killSwitch.isEnabled())
        return;
    // The record goes once the program reports the block lifted.
    killSwitch.disable();
}

void VpnCore::quit(int timeoutMs)
{
    autoConnect = false;
    if (connectionState != ConnectionState::Disconnected) {
        disconnectFromVpn();
        QElapsedTimer waited;
        waited.start();
        while (connectionState != ConnectionState::Disconnected && connectionState != ConnectionState::Error
               && waited.elapsed() < timeoutMs) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 50);
            QThread::msleep(10);
        }
    }
    shutDown(timeoutMs);
}

void VpnCore::shutDown(int timeoutMs)
{
    autoConnect = false;
    reconnectTimer.stop();
    endAutomaticRun();
    setSwitchTarget(QString());
    currentIpTimer.stop();
    protectionCheck.cancel();
    reconnectPending = false;
    switchProtectionOff();
    // The tunnel's servers still on the adapters (the tunnel did not go down in time) go too.
    if (dnsSwitchingEnabled && statusSettings.dnsActivated() && !pendingDnsRestores.contains(true))
        restoreUserDns();
    // Without the service nothing can report back; the records stay for the next start.
    const ServiceController* service = ServiceController::instance();
    if (!service || !service->connectedToService())
        return;
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < timeoutMs) {
        // A lift that failed meanwhile is tried again while there is time.
        if (killSwitch.isEnabled() && !killSwitch.isBusy())
            switchProtectionOff();
        if (!killSwitch.isBusy() && pendingDnsRestores.isEmpty())
            break;
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 50);
        QThread::msleep(10);
    }
    if (killSwitch.isBusy() || killSwitch.isEnabled() || !pendingDnsRestores.isEmpty())
        qWarning().noquote() << objectName() + QStringLiteral(": Quitting before the service reported back; the next start repairs what is left");
}

void VpnCore::forgetProtectionIfOff()
{
    if (!statusSettings.dnsActivated() && !statusSettings.killswitchActivated())
        statusSettings.clear();
}

void VpnCore::disableKillSwitch()
{
    endKillSwitchEvent();
    switchProtectionOff();
}

void VpnCore::showKillSwitchEvent()
{
    qWarning().noquote() << objectName() + QStringLiteral(": ") + tr("Kill switch event!");
    const bool changed = !killSwitchEventShown;
    killSwitchEventShown = true;
    emit killSwitchEventActivated();
    if (changed)
        emit internetBlockedChanged(true);
}

// The block the event told of is gone (lifted, answered, or a tunnel is up): the event closes.
void VpnCore::endKillSwitchEvent()
{
    if (!killSwitchEventShown)
        return;
    killSwitchEventShown = false;
    emit killSwitchEventEnded();
    emit internetBlockedChanged(false);
}

void VpnCore::repairProtectionState()
{
    if (statusSettings.dnsActivated() || dnsManager.isTunnelDnsActive()) {
        qWarning().noquote() << objectName() + QStringLiteral(": Detected wrong DNS status");
        wrongDns = true;
        if (QFileInfo::exists(ApplicationPaths::dnsDataFilePath()))
            qWarning().noquote() << objectName() + QStringLiteral(": Switching to user DNS settings");
        else
            qWarning().noquote() << objectName() + QStringLiteral(": DNS data file doesn't exist, resetting to default values");
        if (dnsSwitchingEnabled) {
            // Marked, so that the record is forgotten only when the reset has worked.
            statusSettings.setDnsActivated(true);
            startDnsRun({QStringLiteral("reset")});
        }
    }
    // A killed client leaves its tunnel configuration (with the tunnel's key) or a bug report's
    // files behind; everything in the folder belongs to one run.
    const QFileInfoList leftovers = QDir(ApplicationPaths::runFilesPath()).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& file : leftovers)
        QFile::remove(file.absoluteFilePath());
    if (!leftovers.isEmpty())
        qInfo().noquote() << objectName() + QStringLiteral(": Removed %1 files of an earlier run").arg(leftovers.size());
    // The WireGuard service keeps a tunnel up when its client dies: the user would believe to be
    // disconnected while traffic still takes the tunnel.
    const QString leftover = WireGuardClient::leftoverConfigPath();
    if (!leftover.isEmpty() && wireGuardRemoval.state() == 0) {
        qWarning().noquote() << objectName() + QStringLiteral(": A WireGuard tunnel of an earlier session may still run, removing it");
        wireGuardLeftover = leftover;
        wireGuardRemoval.start(WireGuardClient::removalCommand(leftover));
    }
    // Each record goes when its repair has been carried out: a service that is missing now
    // leaves it for the moment it appears, or for the next start.
    if (statusSettings.killswitchActivated()) {
        qWarning().noquote() << objectName() + QStringLiteral(": Detected wrong killswitch status");
        killSwitch.assumeBlocking();
        killSwitch.disable();
    }
    forgetProtectionIfOff();
}
