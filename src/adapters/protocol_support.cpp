/*
 * Decides from driverquery output whether the TAP and WireGuard kernel drivers are installed. The
 * process-wide set runs the query once and keeps the parsed result.
 */
#include "protocol_support.h"

#include "base/network_protocol.h"
#include "base/utils.h"

ProtocolSupport::ProtocolSupport(const QString& name, const QString& fileName)
    : driverName(name)
    , driverFileName(fileName)
{
}

ProtocolSupport::~ProtocolSupport() = default;

void ProtocolSupport::check(const QStringList& driverLines)
{
    // Reset first, so a repeated check reflects only the new lines.
    tested = true;
    supported = false;
    for (const QString& line : driverLines) {
        if (!line.contains(driverName))
            continue;
        // The path column ends in the driver's file name, so a look-alike display name does not count.
        const QStringList parts = line.simplified().split(QLatin1Char(' '));
        for (const QString& part : parts) {
            if (part.endsWith(driverFileName)) {
                supported = true;
                return;
            }
        }
    }
}

OpenVpnProtocolSupport::OpenVpnProtocolSupport()
    : ProtocolSupport(QStringLiteral("tap0901"), QStringLiteral("tap0901.sys"))
{
}

WireGuardProtocolSupport::WireGuardProtocolSupport()
    : ProtocolSupport(QStringLiteral("WireGuard"), QStringLiteral("wireguard.sys"))
{
}

ProtocolSupportSet::ProtocolSupportSet(const QStringList& driverLines)
{
    wireGuard.check(driverLines);
    openVpn.check(driverLines);
}

ProtocolSupportSet& ProtocolSupportSet::instance()
{
    // driverquery takes seconds on a real system, so the answer of the first call stands.
    static ProtocolSupportSet set(Utils::runShellCommand(QStringLiteral("driverquery /V"), false).split(QStringLiteral("\r\n")));
    return set;
}

QStringList ProtocolSupportSet::supportedAdapterNames() const
{
    QStringList names;
    // OpenVPN's name comes first when both drivers are present.
    if (openVpn.supported)
        names.append(adapterKindName(AdapterKind::OpenVpnTap));
    if (wireGuard.supported)
        names.append(adapterKindName(AdapterKind::WireGuard));
    return names;
}
