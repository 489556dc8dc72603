#pragma once

#include "base/child_process.h"
#include "base/dns_settings.h"

#include "network_connection.h"

#include <QObject>
#include <QSet>
#include <QStringList>

// One family of one adapter to write.
struct AdapterDnsRequest
{
    QString id;
    QString name;
    QString servers;
    bool ipv4 = true;
};

// The adapters and their DNS servers: read from the registry, turned into the entries that travel
// to the dns program, and (in the dns program) written back with netsh.
class DnsManager : public QObject
{
    Q_OBJECT

public:
    explicit DnsManager(QObject* parent = nullptr);
    // Waits (10 s at most) for a running flush, whose end is still logged.
    ~DnsManager() override;

    void loadConnections();
    void reload();
    const NetworkConnectionList& adapters() const { return connections; }
    QStringList userDnsEntries() const;
    QStringList vpnDnsEntries(const DnsSettings& ipv4, const DnsSettings& ipv6) const;
    bool isTunnelDnsActive();
    static QString dnsProgramPath();

    bool setAdapterDns(const AdapterDnsRequest& request);
    void applyDns(const DnsSettings& ipv4, const DnsSettings& ipv6, bool vpn);
    void takeOverEntries(const NetworkConnectionList& requested);
    // For the dns program's clearing of the tunnel's servers.
    NetworkConnectionList& mutableAdapters() { return connections; }
    void setDnsFromVpn(const DnsSettings& ipv4, const DnsSettings& ipv6);
    void setDnsFromUser();
    void flushDns();

    static QString userEntry(const NetworkConnection& connection);
    static QString vpnEntry(const QString& id, const DnsSettings& ipv4, const DnsSettings& ipv6);

private slots:
    void onProcessFinished(bool status);

private:
    struct Interface
    {
        QString id;
        QString name;
        DnsSettings servers;
    };
    QVector<Interface> readInterfaces(const QString& key, const QSet<QString>& guids) const;
    static QSet<QString> adapterGuids();

    ChildProcess* process;
    bool vpnMode = false;
    NetworkConnectionList connections;
    // Adapters whose servers were given back by the caller: tunnel adapters among them are written too.
    QSet<QString> takenOver;
    const QString ipv4Key = QStringLiteral("HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters\\Interfaces");
    const QString ipv6Key = QStringLiteral("HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Services\\Tcpip6\\Parameters\\Interfaces");
    const QString nameServerValue = QStringLiteral("NameServer");
};
