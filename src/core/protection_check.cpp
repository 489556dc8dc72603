/*
 * Runs one protection check per tunnel as a small state machine. start() makes a fresh name and
 * arms the deadline, dnsReady() arms the settle wait, and probeDns() reads the IPv6 routes and
 * resolves the name. Once the lookup ends, the backend is asked who passed the name on. The
 * backend's geo-IP answer, tagged with the same name, and its DNS reply fill the findings.
 * conclude() judges them once both are in, or with whatever came when the deadline fires. Each
 * handler first needs the Checking state and the current name, so answers that arrive after
 * cancel() fall away.
 */
#include "protection_check.h"

#include "api/network_api.h"
#include "locations/location.h"

#include <QDebug>
#include <QHostInfo>
#include <QRandomGenerator>

ProtectionCheck::ProtectionCheck(QObject* parent, const QString& zone)
    : QObject(parent)
    , zone(zone)
{
    setObjectName(QStringLiteral("ProtectionCheck"));
    qRegisterMetaType<DnsCheckReply>();
    routeReader = Ipv6Routes::read;
    // The callback carries the name it asked for, so lookupFinished can tell an earlier check's
    // answer from the current one.
    lookup = [this](const QString& name) {
        return QHostInfo::lookupHost(name, this, [this, name](const QHostInfo&) { lookupFinished(name); });
    };
    deadline.setSingleShot(true);
    deadline.setInterval(defaultTimeoutMs);
    // On the deadline, whatever was gathered is judged; parts that never came are counted as
    // undecided, not as leaks.
    connect(&deadline, &QTimer::timeout, this, [this] { conclude(true); });
    settle.setSingleShot(true);
    settle.setInterval(defaultSettleMs);
    connect(&settle, &QTimer::timeout, this, &ProtectionCheck::probeDns);
}

void ProtectionCheck::setNetworkApi(NetworkApi* api)
{
    // Only this object's connections to the old backend are dropped; the QPointer is null once
    // that backend is gone.
    if (networkApi)
        networkApi->disconnect(this);
    networkApi = api;
    if (!api)
        return;
    connect(api, &NetworkApi::currentLocationFor, this, [this](const QString& tag, const Location& location) { onAddressSeen(tag, location.ip()); });
    connect(api, &NetworkApi::dnsCheckFinished, this, &ProtectionCheck::onDnsCheckFinished);
}

void ProtectionCheck::setTimeouts(int timeoutMs, int settleMs)
{
    deadline.setInterval(timeoutMs);
    settle.setInterval(settleMs);
}

void ProtectionCheck::start(const QString& serverAddress, bool ipv6Enabled)
{
    // Any earlier run is stopped first, which resets its flags and lookup, so a new tunnel never
    // carries on an old check's progress.
    cancel();
    // Without the provider's check, or without a way to ask it, there is nothing to show.
    if (!offered())
        return;
    if (!networkApi) {
        qInfo().noquote() << objectName() + QStringLiteral(": Not run, no backend to ask");
        return;
    }
    // Unguessable and never asked before: no cache on the way holds it, and no one else asks it.
    checkName = QStringLiteral("%1%2.%3")
                    .arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0'))
                    .arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'))
                    .arg(zone);
    findings = ProtectionFindings();
    findings.serverAddress = serverAddress;
    findings.ipv6Enabled = ipv6Enabled;
    lastVerdict = ProtectionVerdict();
    // Only the deadline runs from here; the DNS probe waits for dnsReady().
    deadline.start();
    setState(Checking);
}

void ProtectionCheck::dnsReady()
{
    // dnsStarted makes repeated dnsReady() calls within one check arm the settle wait only once.
    if (current != Checking || dnsStarted)
        return;
    dnsStarted = true;
    settle.start();
}

void ProtectionCheck::probeDns()
{
    if (current != Checking)
        return;
    // The reader's result records whether the routes could be read at all, which decides whether
    // that part can be judged.
    findings.routesRead = routeReader(&findings.routes);
    lookupId = lookup(checkName);
}

void ProtectionCheck::lookupFinished(const QString& name)
{
    if (current != Checking || name != checkName)
        return;
    // The lookup is over, so cancel() has nothing left to abort.
    lookupId = -1;
    // Whatever the answer: the question has left, and the provider knows who passed it on.
    if (networkApi)
        networkApi->requestDnsCheck(checkName);
}

void ProtectionCheck::onAddressSeen(const QString& tag, const QString& address)
{
    // An empty address is not an answer: the check keeps waiting for one until the deadline.
    if (current != Checking || tag != checkName || address.isEmpty())
        return;
    findings.seenAddress = address;
    conclude(false);
}

void ProtectionCheck::onDnsCheckFinished(const QString& name, const DnsCheckReply& reply)
{
    // DNS names are case-insensitive, so the reply's name is compared without case.
    if (current != Checking || name.compare(checkName, Qt::CaseInsensitive) != 0)
        return;
    findings.dns = reply;
    dnsAnswered = true;
    conclude(false);
}

void ProtectionCheck::conclude(bool final)
{
    if (current != Checking)
        return;
    // Before the deadline, a verdict needs both the DNS reply and an address; whichever of the two
    // comes second concludes the check.
    if (!final && (!dnsAnswered || findings.seenAddress.isEmpty()))
        return;
    deadline.stop();
    lastVerdict = judgeProtection(findings);
    switch (lastVerdict.result) {
    case ProtectionVerdict::Verified:
        qInfo().noquote() << objectName() + QStringLiteral(": Verified: the address and DNS go through the tunnel");
        setState(Verified);
        break;
    case ProtectionVerdict::Leaking:
        for (const ProtectionLeak& leak : qAsConst(lastVerdict.leaks))
            qWarning().noquote() << objectName() + QStringLiteral(": Leak (%1): %2").arg(int(leak.kind)).arg(leak.detail);
        setState(Leaking);
        break;
    case ProtectionVerdict::Unknown:
        qInfo().noquote() << objectName() + QStringLiteral(": Not shown, the check could not decide: ")
                + lastVerdict.undecided.join(QStringLiteral("; "));
        // An undecided check shows nothing; its reasons go only to the log.
        setState(Hidden);
        break;
    }
}

void ProtectionCheck::cancel()
{
    deadline.stop();
    settle.stop();
    // Only a running lookup holds an id of 0 or more; lookupFinished sets it back to -1.
    if (lookupId >= 0)
        QHostInfo::abortHostLookup(lookupId);
    lookupId = -1;
    dnsStarted = false;
    dnsAnswered = false;
    // With the name cleared, every late reply fails the handlers' name test.
    checkName.clear();
    setState(Hidden);
}

void ProtectionCheck::setState(State state)
{
    // changed() fires only on a real change; retranslate() emits it directly to refresh the texts.
    if (state == current)
        return;
    current = state;
    emit changed();
}

QString ProtectionCheck::remedy(bool killSwitchOn) const
{
    if (current != Leaking)
        return QString();
    return killSwitchOn ? tr("Connect again; if it stays, tell us through Feedback.")
                        : tr("Turn on the kill switch in Settings, then connect again.");
}

QString ProtectionCheck::text() const
{
    switch (current) {
    case Checking:
        return tr("Checking protection...");
    case Verified:
        return tr("Verified: address and DNS through the tunnel");
    case Leaking:
        break;
    case Hidden:
        return QString();
    }
    // Leaking shows one line per leak, in the order judgeProtection found them.
    QStringList lines;
    for (const ProtectionLeak& leak : lastVerdict.leaks) {
        switch (leak.kind) {
        case ProtectionLeak::Address:
            lines.append(tr("Leak: the provider sees your address as %1, not the server's").arg(leak.detail));
            break;
        case ProtectionLeak::Resolver:
            lines.append(tr("Leak: DNS questions reach the resolver %1 outside the tunnel").arg(leak.detail));
            break;
        case ProtectionLeak::Ipv6Route:
            lines.append(tr("Leak: the IPv6 route %1 goes around the tunnel").arg(leak.detail));
            break;
        }
    }
    return lines.join(QLatin1Char('\n'));
}
