#include "dns_settings.h"

#include "env.h"

#include <QHostAddress>
#include <QRegularExpression>

DnsSettings::DnsSettings(const QString& address)
{
    if (!address.isEmpty())
        list.append(address);
}

DnsSettings::DnsSettings(const QStringList& addresses, bool validate)
{
    for (const QString& address : addresses) {
        if (!validate || isIpAddress(address))
            list.append(address);
    }
}

bool DnsSettings::isValid() const
{
    if (list.isEmpty())
        return false;
    for (const QString& address : list) {
        if (!isIpAddress(address))
            return false;
    }
    return true;
}

QString DnsSettings::toString(bool noneIfEmpty) const
{
    if (noneIfEmpty && list.isEmpty())
        return QStringLiteral("none");
    return list.join(QLatin1Char(','));
}

bool DnsSettings::containsTunnelDns() const
{
    return list.contains(tunnelDnsIpv4()) || list.contains(tunnelDnsIpv6());
}

bool isIpv4Address(const QString& text)
{
    // The parser forgives blanks and line breaks around the address; the text is used as given.
    static const QRegularExpression plain(QStringLiteral("\\A[0-9.]{7,15}\\z"));
    QHostAddress address;
    return plain.match(text).hasMatch() && address.setAddress(text) && address.protocol() == QAbstractSocket::IPv4Protocol
        && text.count(QLatin1Char('.')) == 3;
}

bool isIpv6Address(const QString& text)
{
    // The parser takes a zone ("fe80::1%<anything>") too; its text would travel on into
    // configurations and command lines.
    static const QRegularExpression plain(QStringLiteral("\\A[0-9A-Fa-f:.]{2,45}\\z"));
    QHostAddress address;
    return plain.match(text).hasMatch() && address.setAddress(text) && address.protocol() == QAbstractSocket::IPv6Protocol;
}

bool isIpAddress(const QString& text)
{
    return isIpv4Address(text) || isIpv6Address(text);
}

bool isHostNameOrAddress(const QString& text)
{
    if (isIpAddress(text))
        return true;
    // \z rather than $, which lets a final line break through.
    static const QRegularExpression hostName(
        QStringLiteral("\\A(?=.{1,253}\\z)[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*\\z"));
    return hostName.match(text).hasMatch();
}

QString tunnelDnsIpv4() { return Environment::defaultDnsIpv4(); }
QString tunnelDnsIpv6() { return Environment::defaultDnsIpv6(); }
