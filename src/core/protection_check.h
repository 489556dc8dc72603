#pragma once

#include "protection_verdict.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>

class NetworkApi;

// Checks by itself, once a tunnel is up, that the protection works: the provider sees the server's
// address, a fresh name of the provider's DNS zone is asked for from the tunnel's side, and no
// IPv6 route goes around a tunnel without IPv6. VpnCore starts it on Connected and cancels it on
// every other state; answers that belong to an earlier check are ignored. What could not be
// decided is logged and not shown.
class ProtectionCheck : public QObject
{
    Q_OBJECT
    Q_PROPERTY(State state READ state NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)

public:
    enum State {
        Hidden = 0,
        Checking = 1,
        Verified = 2,
        Leaking = 3,
    };
    Q_ENUM(State)

    using RouteReader = std::function<bool(QList<Ipv6Route>*)>;
    // Resolves the name as any program would and calls lookupFinished(name) when done (however it
    // ended); returns an id for QHostInfo::abortHostLookup(), or -1.
    using Lookup = std::function<int(const QString& name)>;

    static constexpr int defaultTimeoutMs = 30000;
    // The adapters' DNS and the routes settle a moment after the switch reports its end.
    static constexpr int defaultSettleMs = 1000;

    // An empty zone: the provider offers no check, and nothing is ever shown.
    explicit ProtectionCheck(QObject* parent = nullptr, const QString& zone = QString());

    void setNetworkApi(NetworkApi* api);
    // Tests replace the system's parts and shorten the waits.
    void setRouteReader(const RouteReader& reader) { routeReader = reader; }
    void setLookup(const Lookup& value) { lookup = value; }
    void setTimeouts(int timeoutMs, int settleMs);

    bool offered() const { return !zone.isEmpty(); }
    State state() const { return current; }
    QString text() const;
    // What to do about a leak; empty unless one was found. The kill switch blocks what goes
    // around the tunnel, so it is the way out while it is off.
    Q_INVOKABLE QString remedy(bool killSwitchOn) const;
    ProtectionVerdict verdict() const { return lastVerdict; }
    // The fresh name of the running check, which also tags its geo-IP request; empty when none runs.
    QString name() const { return current == Checking ? checkName : QString(); }
    bool awaitsAddress() const { return current == Checking && findings.seenAddress.isEmpty(); }

    // A tunnel to the server at this address is up.
    void start(const QString& serverAddress, bool ipv6Enabled);
    // The tunnel's DNS servers are where they go (or the switch ended without them).
    void dnsReady();
    void cancel();
    void retranslate() { emit changed(); }

    void lookupFinished(const QString& name);
    void onAddressSeen(const QString& tag, const QString& address);
    void onDnsCheckFinished(const QString& name, const DnsCheckReply& reply);

signals:
    void changed();

private:
    void probeDns();
    void conclude(bool final);
    void setState(State state);

    const QString zone;
    QPointer<NetworkApi> networkApi;
    RouteReader routeReader;
    Lookup lookup;
    State current = Hidden;
    QString checkName;
    ProtectionFindings findings;
    ProtectionVerdict lastVerdict;
    bool dnsStarted = false;
    bool dnsAnswered = false;
    int lookupId = -1;
    // The whole check's limit, and the wait before the name is asked; both owned, both cancelled.
    QTimer deadline;
    QTimer settle;
};
