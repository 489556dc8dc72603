#include "vpn_core.h"

#include "base/application_paths.h"

#include <QDebug>
#include <QFileInfo>

void VpnCore::switchProtectionOff()
{
    keepProtection = false;
    if (!killSwitch.isEnabled())
        return;
    // The record goes once the program reports the block lifted.
    killSwitch.disable();
}

void VpnCore::forgetProtectionIfOff()
{
    if (!statusSettings.dnsActivated() && !statusSettings.killswitchActivated())
        statusSettings.clear();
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
            // Marked, so that the record is forgotten only when the reset has worked.
            statusSettings.setDnsActivated(true);
            startDnsRun({QStringLiteral("reset")});
        }
    }
    // Each record goes when its repair has been carried out: a service that is missing now
    // leaves it for the moment it appears, or for the next start.
    if (statusSettings.killswitchActivated()) {
        qWarning().noquote() << objectName() + QStringLiteral(": Detected wrong killswitch status");
        killSwitch.disable();
    }
    forgetProtectionIfOff();
}
