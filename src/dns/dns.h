#pragma once

#include "adapters/network_connection.h"

#include <QObject>
#include <QStringList>

class DnsManager;
class QSettings;

// One run of the dns program: put the tunnel's DNS servers on the adapters ("vpn"), put the
// user's back ("user"), or put back what the state file saved ("reset").
class Dns : public QObject
{
    Q_OBJECT

public:
    enum Mode { Unknown = 0, Reset = 1, Vpn = 2, User = 3 };

    explicit Dns(const QStringList& arguments, QObject* parent = nullptr);

    bool isValid() const;
    bool run();

    // The user's entries the state file saved for a reset; empty when it has none.
    QStringList savedEntries(const QString& stateFile) const;
    // "id@addresses" entries to adapters with their servers; the addresses also go to the lists.
    static NetworkConnectionList requestedConnections(const QStringList& entries, QStringList& allIpv4, QStringList& allIpv6);

private:
    void switchToVpn(DnsManager& manager, QSettings& state, const QStringList& ipv4, const QStringList& ipv6);
    void switchToUser(DnsManager& manager, QSettings& state);
    QString savedUserEntries(const DnsManager& manager, const QSettings& state) const;

    const QString vpnGroup = QStringLiteral("VpnDns");
    const QString userGroup = QStringLiteral("UserDns");
    const QString entrySeparator = QStringLiteral(";");
    int mode = Unknown;
    QStringList args;
    bool clearTunnelDns = false;
    mutable bool invalidReported = false;
    QStringList requestedEntries;
};
