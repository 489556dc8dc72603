#include "kill_switch.h"

#include "base/dns_settings.h"

#include "base/utils.h"

#include <QDebug>

KillSwitch::KillSwitch(QObject* parent)
    : QObject(parent)
    , process(QStringLiteral("killswitch"), this)
{
    setObjectName(QStringLiteral("KillSwitch"));
    // An enable still running when the disable comes must not have the last word.
    process.setOneRunAtATime(true);
    connect(&process, &ServiceProcess::started, this, &KillSwitch::onKillSwitchProcessStarted);
    connect(&process, &ServiceProcess::finished, this, &KillSwitch::onKillSwitchProcessFinished);
}

QString KillSwitch::programPath()
{
    return Utils::executableName(QStringLiteral("killswitch"), true);
}

bool KillSwitch::enable(const QString& vpnInternalIp, const QString& vpnPublicIp, bool allowLocalDevices)
{
    // The server's address becomes a firewall rule: nothing but an IP address goes there.
    if (!isIpAddress(vpnPublicIp)) {
        qWarning().noquote() << objectName() + QStringLiteral(": Refused to activate protection, the VPN public IP is no IP address");
        return false;
    }
    qInfo().noquote() << objectName()
            + QStringLiteral(": Activate protection, VPN internal IP '%1', VPN public IP: '%2', allow local devices: '%3'")
                  .arg(vpnInternalIp, vpnPublicIp, Utils::boolText(allowLocalDevices));
    process.start({programPath(), QStringLiteral("enable"), QStringLiteral("all"), vpnPublicIp,
                   allowLocalDevices ? QStringLiteral("local") : QString()});
    enabled = true;
    return true;
}

void KillSwitch::disable()
{
    qInfo().noquote() << objectName() + QStringLiteral(": Disable protection");
    enabled = false;
    process.start({programPath(), QStringLiteral("disable"), QStringLiteral("all")});
}

// The exit code is passed on as the program gives it: non-zero reads as true.
void KillSwitch::onKillSwitchProcessFinished(int exitCode)
{
    emit killSwitchFinished(exitCode != 0);
}

void KillSwitch::onKillSwitchProcessStarted()
{
}
