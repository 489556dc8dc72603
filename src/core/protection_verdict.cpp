/*
 * Turns one check's findings into a verdict. The seen address, each resolver that asked for the
 * name and, when the tunnel carries no IPv6, each IPv6 route are judged in turn. Each part adds
 * leaks, or a reason why it could not be decided, and any leak outweighs the undecided parts.
 */
#include "protection_verdict.h"

#include <QHostAddress>

namespace {

bool sameAddress(const QString& a, const QString& b)
{
    const QHostAddress first(a);
    return !first.isNull() && first.isEqual(QHostAddress(b), QHostAddress::TolerantConversion);
}

// Traffic by the route could leave the machine beside the tunnel: link-local and multicast stay
// on the link, and local routes go nowhere.
bool bypasses(const Ipv6Route& route)
{
    // Routes marked as local or as the tunnel's own never count.
    if (route.local || route.tunnel)
        return false;
    const QHostAddress& address = route.destination;
    if (address.isLoopback() || address.isLinkLocal() || address.isMulticast())
        return false;
    return true;
}

} // namespace

ProtectionVerdict judgeProtection(const ProtectionFindings& findings)
{
    ProtectionVerdict verdict;
    // Without a parsable server address nothing can be compared, so the address and resolver parts
    // add no leak.
    const bool serverKnown = !QHostAddress(findings.serverAddress).isNull();
    if (!serverKnown)
        verdict.undecided.append(QStringLiteral("the server's address is no IP address"));

    // The geo IP's answer is outside text: only an address is compared, and shown.
    if (findings.seenAddress.isEmpty())
        verdict.undecided.append(QStringLiteral("the provider reported no address"));
    else if (QHostAddress(findings.seenAddress).isNull())
        verdict.undecided.append(QStringLiteral("the provider reported no IP address"));
    else if (serverKnown && !sameAddress(findings.seenAddress, findings.serverAddress))
        verdict.leaks.append({ProtectionLeak::Address, findings.seenAddress});

    if (!findings.dns.valid) {
        const QString why = findings.dns.error.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(findings.dns.error);
        verdict.undecided.append(QStringLiteral("no answer about the DNS question") + why);
    } else if (findings.dns.askers.isEmpty()) {
        verdict.undecided.append(QStringLiteral("no resolver asked for the name"));
    } else if (serverKnown) {
        for (const DnsAsker& asker : findings.dns.askers) {
            // Each asker whose server field differs from the tunnel's server is a leak, reported
            // by its address field.
            if (!sameAddress(asker.server, findings.serverAddress))
                verdict.leaks.append({ProtectionLeak::Resolver, asker.address});
        }
    }

    // With IPv6 in the tunnel, this part is skipped and adds nothing, not even a reason.
    if (!findings.ipv6Enabled) {
        if (!findings.routesRead) {
            verdict.undecided.append(QStringLiteral("the IPv6 routes were not read"));
        } else {
            for (const Ipv6Route& route : findings.routes) {
                if (!bypasses(route))
                    continue;
                // Example detail: "2001:db8::/32 via eth0".
                const QString detail = QStringLiteral("%1/%2 via %3").arg(route.destination.toString()).arg(route.prefixLength).arg(route.interfaceName);
                verdict.leaks.append({ProtectionLeak::Ipv6Route, detail});
            }
        }
    }

    // Leaks decide first; with none and nothing undecided the result is Verified, otherwise the
    // default Unknown stays.
    if (!verdict.leaks.isEmpty())
        verdict.result = ProtectionVerdict::Leaking;
    else if (verdict.undecided.isEmpty())
        verdict.result = ProtectionVerdict::Verified;
    return verdict;
}
