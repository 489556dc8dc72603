#include "vpn_core.h"

#include "base/application_paths.h"

#include <QDebug>
#include <QFileInfo>

void VpnCore::switchProtectionOff()
{
    keepProtection = false;
    if (!killSwitch.isEnabled())
        return;
    statusSettings.setKillswitchActivated(false);
    killSwitch.disable();
}

void VpnCore::disableKillSwitch()
{
    switchProtectionOff();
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
            statusSettings.setDnsActivated(false);
            dnsProcess.start({DnsManager::dnsProgramPath(), QStringLiteral("reset")});
        }
    }
    if (statusSettings.killswitchActivated()) {
        qWarning().noquote() << objectName() + QStringLiteral(": Detected wrong killswitch status");
        statusSettings.setKillswitchActivated(false);
        killSwitch.disable();
    }
    statusSettings.clear();
}
