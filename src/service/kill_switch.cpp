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
    connect(&process, &ServiceProcess::finished, this, &KillSwitch::onKillSwitchProcessFinished);
    connect(&process, &ServiceProcess::error, this, &KillSwitch::onKillSwitchProcessError);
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
    enabled = true;
    start(true, {programPath(), QStringLiteral("enable"), QStringLiteral("all"), vpnPublicIp,
                 allowLocalDevices ? QStringLiteral("local") : QString()});
    return true;
}

void KillSwitch::disable()
{
    qInfo().noquote() << objectName() + QStringLiteral(": Disable protection");
    enabled = false;
    start(false, {programPath(), QStringLiteral("disable"), QStringLiteral("all")});
}

void KillSwitch::start(bool enabling, const QStringList& commandLine)
{
    pendingRuns.append(enabling);
    process.start(commandLine);
}

void KillSwitch::onKillSwitchProcessFinished(int exitCode)
{
    if (pendingRuns.isEmpty())
        return;
    const bool enabling = pendingRuns.takeFirst();
    if (exitCode == 0) {
        blocking = enabling;
        emit applied(enabling);
    }
    else
        reportFailure(enabling, QStringLiteral("The kill-switch program failed to %1 protection (exit code %2)")
                                    .arg(enabling ? QStringLiteral("activate") : QStringLiteral("disable"))
                                    .arg(exitCode));
}

void KillSwitch::onKillSwitchProcessError(int error)
{
    if (pendingRuns.isEmpty())
        return;
    const bool enabling = pendingRuns.takeFirst();
    // The service went away during the run: its outcome is unknown, so nothing is assumed.
    if (error != ServiceProcess::serviceLost)
        reportFailure(enabling, QStringLiteral("The kill-switch program could not start (error %1)").arg(error));
}

void KillSwitch::reportFailure(bool enabling, const QString& text)
{
    qWarning().noquote() << objectName() + QStringLiteral(": ") + text;
    // The firewall holds what it held before the run, unless a later run changes it again.
    if (pendingRuns.isEmpty())
        enabled = blocking;
    emit failed(enabling);
}
