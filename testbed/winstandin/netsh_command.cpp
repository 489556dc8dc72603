// netsh interface ipv4|ipv6 set|add dns: edits the adapter's NameServer value in the registry stand-in.
#include "adapters.h"
#include "commands.h"
#include "console.h"
#include "resolver_config.h"

#include "base/dns_settings.h"
#include "platform/registry.h"

#include <QMap>
#include <QThread>

namespace {

const char syntaxError[] = "The syntax supplied for this command is not valid. Check help for the correct syntax.\r\n\r\n";

// Errors go to standard output rather than error, and the caller returns exit code 1.
int fail(const QString& message)
{
    writeOut(message);
    return 1;
}

bool isOneOf(const QString& word, const QStringList& choices)
{
    return choices.contains(word, Qt::CaseInsensitive);
}

// Reads "key=value", "key= value" (value as the next argument) and bare values, which fill
// the parameters in their documented order. False on an unknown or repeated parameter.
bool parseParameters(const QStringList& tokens, const QStringList& names, QMap<QString, QString>& values)
{
    for (int i = 0; i < tokens.size(); ++i) {
        const QString& token = tokens.at(i);
        const int equals = token.indexOf(QLatin1Char('='));
        QString name;
        QString value;
        // The key is matched ignoring case and stored in lowercase, so "Name=x" followed by
        // "name=y" counts as a repeat.
        if (equals > 0 && names.contains(token.left(equals), Qt::CaseInsensitive)) {
            name = token.left(equals).toLower();
            value = token.mid(equals + 1);
            if (value.isEmpty() && i + 1 < tokens.size())
                value = tokens.at(++i);
        } else if (equals > 0) {
            return false;
        } else {
            for (const QString& candidate : names) {
                if (!values.contains(candidate)) {
                    name = candidate;
                    break;
                }
            }
            value = token;
        }
        // A bare value that arrives after every parameter is filled leaves name empty and fails.
        if (name.isEmpty() || values.contains(name))
            return false;
        values.insert(name, value);
    }
    return true;
}

QString addressError(const QString& address, bool ipv4)
{
    return QStringLiteral("The specified address is not valid: %1. It should be a valid %2 address.\r\n\r\n")
        .arg(address, ipv4 ? QStringLiteral("IPv4") : QStringLiteral("IPv6"));
}

bool isAddressOf(const QString& address, bool ipv4)
{
    return ipv4 ? isIpv4Address(address) : isIpv6Address(address);
}

int editServers(const QString& verb, bool ipv4, const QStringList& parameters)
{
    const bool set = verb.compare(QLatin1String("set"), Qt::CaseInsensitive) == 0;
    // The list order is the order in which bare values fill the parameters, and it differs between
    // set and add.
    const QStringList names = set
        ? QStringList{QStringLiteral("name"), QStringLiteral("source"), QStringLiteral("address"), QStringLiteral("register"), QStringLiteral("validate")}
        : QStringList{QStringLiteral("name"), QStringLiteral("address"), QStringLiteral("index"), QStringLiteral("validate")};
    QMap<QString, QString> values;
    // name is the only parameter both forms require, since the adapter lookup needs it.
    if (!parseParameters(parameters, names, values) || !values.contains(QStringLiteral("name")))
        return fail(QString::fromLatin1(syntaxError));
    if (values.contains(QStringLiteral("validate")) && !isOneOf(values.value(QStringLiteral("validate")), {QStringLiteral("yes"), QStringLiteral("no")}))
        return fail(QString::fromLatin1(syntaxError));

    // An unknown connection name produces the path syntax message.
    const QString guid = Adapters::guidOfConnection(values.value(QStringLiteral("name")));
    if (guid.isEmpty())
        return fail(QStringLiteral("The filename, directory name, or volume label syntax is incorrect.\r\n\r\n"));

    Registry adapterKey(Adapters::interfaceKey(guid, ipv4));
    const QString address = values.value(QStringLiteral("address"));
    QString servers;
    if (set) {
        // set dnsservers [name=]<string> [source=]dhcp|static [[address=]<IP address>|none]
        //     [[register=]none|primary|both] [[validate=]yes|no]
        const QString source = values.value(QStringLiteral("source"));
        const bool fromDhcp = source.compare(QLatin1String("dhcp"), Qt::CaseInsensitive) == 0;
        const bool isStatic = source.compare(QLatin1String("static"), Qt::CaseInsensitive) == 0;
        // DHCP takes no address; a static list needs one, or "none". An empty one is no address.
        if ((!fromDhcp && !isStatic) || (fromDhcp && values.contains(QStringLiteral("address")))
            || (isStatic && (!values.contains(QStringLiteral("address")) || address.isEmpty())))
            return fail(QString::fromLatin1(syntaxError));
        if (values.contains(QStringLiteral("register"))
            && !isOneOf(values.value(QStringLiteral("register")), {QStringLiteral("none"), QStringLiteral("primary"), QStringLiteral("both")}))
            return fail(QString::fromLatin1(syntaxError));
        // DHCP (or "none") leaves the adapter to the servers DHCP hands out: no NameServer value.
        const bool clear = fromDhcp || address.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0;
        if (!clear && !isAddressOf(address, ipv4))
            return fail(addressError(address, ipv4));
        servers = clear ? QString() : address;
    } else {
        // add dnsservers [name=]<string> [address=]<IP address> [[index=]<integer>] [[validate=]yes|no]
        if (!isAddressOf(address, ipv4))
            return fail(addressError(address, ipv4));
        // The existing servers form a comma-separated list, and empty parts are dropped.
        QStringList list = adapterKey.text(QStringLiteral("NameServer")).split(QLatin1Char(','), Qt::SkipEmptyParts);
        int position = list.size();
        if (values.contains(QStringLiteral("index"))) {
            bool ok = false;
            // index is 1-based, so 0, negative values and non-numbers are refused.
            position = values.value(QStringLiteral("index")).toInt(&ok) - 1;
            if (!ok || position < 0)
                return fail(QStringLiteral("The parameter is incorrect.\r\n\r\n"));
        }
        list.removeAll(address);
        list.insert(qMin(position, list.size()), address);
        servers = list.join(QLatin1Char(','));
    }
    // If the write fails, the message is access denied and ResolverConfig::follow is not called.
    if (!adapterKey.setValue(QStringLiteral("NameServer"), servers))
        return fail(QStringLiteral("Access is denied.\r\n\r\n"));
    // Windows asks the new servers from now on; in the testbed the client namespace does.
    ResolverConfig::follow();
    return 0;
}

} // namespace

int netshCommand(const QStringList& arguments)
{
    // "hang" sleeps 600 seconds and then carries on as usual, while "1" fails as if the process
    // were not elevated. Any other value does nothing.
    const QString injected = qEnvironmentVariable("VELMORA_NETSH_FAIL");
    if (injected == QLatin1String("hang"))
        QThread::sleep(600);
    else if (injected == QLatin1String("1"))
        return fail(QStringLiteral("The requested operation requires elevation (Run as administrator).\r\n\r\n"));

    // Only "interface|int ipv4|ip|ipv6 set|add dns|dnsservers" is handled, each word in any case.
    // The arguments after the fourth are the parameters.
    if (arguments.size() >= 4 && isOneOf(arguments.at(0), {QStringLiteral("interface"), QStringLiteral("int")})
        && isOneOf(arguments.at(1), {QStringLiteral("ipv4"), QStringLiteral("ip"), QStringLiteral("ipv6")})
        && isOneOf(arguments.at(2), {QStringLiteral("set"), QStringLiteral("add")})
        && isOneOf(arguments.at(3), {QStringLiteral("dns"), QStringLiteral("dnsservers")})) {
        // "ip" counts as IPv4, because only "ipv6" selects IPv6.
        const bool ipv4 = arguments.at(1).compare(QLatin1String("ipv6"), Qt::CaseInsensitive) != 0;
        return editServers(arguments.at(2), ipv4, arguments.mid(4));
    }
    // Any other command line is echoed back, joined with blanks, in the not-found message.
    return fail(QStringLiteral("The following command was not found: %1.\r\n\r\n").arg(arguments.join(QLatin1Char(' '))));
}
