/*
 * Stops the tunnel program by its name, and emits allKilled once the kill run for that program
 * reports Finished, before the base class handles the output.
 */
#include "vpn_process.h"

#include "service_event.h"

void VpnProcess::stopCommand(const QString&)
{
    ServiceProcess::stopCommand(QStringLiteral("stop: <%1>").arg(programName));
}

void VpnProcess::onProcessOutput(const QString& process, const QString& output)
{
    if (process == QStringLiteral("<kill %1>").arg(programName) && ServiceEvent::parse(output).kind == ServiceEvent::Finished)
        emit allKilled();
    ServiceProcess::onProcessOutput(output);
}
