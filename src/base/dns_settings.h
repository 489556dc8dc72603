#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>

// The DNS servers of one address family, in the order an adapter uses them.
class DnsSettings
{
public:
    DnsSettings() = default;
    explicit DnsSettings(const QString& address);
    DnsSettings(const QStringList& addresses, bool validate);

    QStringList addresses() const { return list; }
    bool isValid() const;
    // "none" for an empty list when noneIfEmpty, else the addresses joined with ",".
    QString toString(bool noneIfEmpty) const;
    bool containsTunnelDns() const;

    bool operator==(const DnsSettings& other) const { return list == other.list; }
    bool operator!=(const DnsSettings& other) const { return list != other.list; }

private:
    QStringList list;
};

Q_DECLARE_METATYPE(DnsSettings)

// Dotted-quad IPv4 only: the parser alone would also take "1", "1.2" and the like.
bool isIpv4Address(const QString& text);
bool isIpv6Address(const QString& text);
bool isIpAddress(const QString& text);
// A host name or an IP address, nothing that could carry more into a configuration or command.
bool isHostNameOrAddress(const QString& text);

// The tunnel's own DNS servers as they appear on an adapter.
QString tunnelDnsIpv4();
QString tunnelDnsIpv6();
