// The conversation with OpenVPN over the management connection it opens to the client.
#include "openvpn_client.h"

#include "base/utils.h"

#include <QDebug>

namespace {
// The start of the first line OpenVPN sends once the management connection is open.
const char greeting[] = ">INFO:OpenVPN Management Interface Version";
} // namespace

// Backslashes are escaped first so the backslashes added for quotes are not doubled. For example,
// a"b\c becomes a"b\\c, then a\"b\\c, and is then put in double quotes.
QString OpenVpnClient::quotedArgument(const QString& argument)
{
    QString escaped = argument;
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    escaped.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return Utils::quoted(escaped);
}

QString OpenVpnClient::assignedAddressOf(const QString& line)
{
    const int start = line.indexOf(QStringLiteral(",,"));
    if (start < 0)
        return QString();
    const int from = start + 2;
    const int end = line.indexOf(QStringLiteral(",,,,"), from);
    if (end < 0)
        qWarning().noquote() << QStringLiteral("OpenVpnClient: Cannot parse ASSIGN_IP line");
    const QString address = end < 0 ? line.mid(from) : line.mid(from, end - from);
    if (!isIpAddress(address)) {
        if (end >= 0)
            qWarning().noquote() << QStringLiteral("OpenVpnClient: Cannot parse ASSIGN_IP line");
        return QString();
    }
    return address;
}

QPair<QString, QString> OpenVpnClient::pushedDnsOf(const QString& line)
{
    // The options start after the PUSH_REPLY word. The trailing quote of the management line is
    // chopped so the last option parses.
    QString options = line.mid(line.indexOf(QLatin1String("PUSH_REPLY")) + int(qstrlen("PUSH_REPLY"))).simplified();
    if (options.endsWith(QLatin1Char('\'')))
        options.chop(1);
    QString ipv4;
    QString ipv6;
    // When an address kind is pushed twice, the later option wins.
    for (const QString& option : options.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (!option.startsWith(QLatin1String("dhcp-option DNS")))
            continue;
        QString candidate = option.mid(int(qstrlen("dhcp-option DNS"))).simplified();
        // "dhcp-option DNS6 <address>" names the IPv6 server with a word of its own.
        if (candidate.startsWith(QLatin1String("6 ")))
            candidate = candidate.mid(2);
        if (isIpv4Address(candidate))
            ipv4 = candidate;
        else if (isIpv6Address(candidate))
            ipv6 = candidate;
    }
    return {ipv4, ipv6};
}

bool OpenVpnClient::byteCountOf(const QString& line, ByteCount& count)
{
    const QString marker = QStringLiteral(">BYTECOUNT:");
    // The last marker in the line is used. For ">BYTECOUNT:1024,2048", received is 1024 and sent
    // is 2048. Text that is not a number counts as 0.
    const int at = line.lastIndexOf(marker);
    if (at < 0)
        return false;
    const QStringList parts = line.mid(at + marker.size()).split(QLatin1Char(','));
    if (parts.size() < 2)
        return false;
    count.received = parts.at(0).trimmed().toULongLong();
    count.sent = parts.at(1).trimmed().toULongLong();
    return true;
}

// The server turned the credentials down, or they could not be sent: trying again cannot help.
void OpenVpnClient::failAuthentication()
{
    lastError = tr("Error: Wrong Username/Password");
    // Set together with reconnectOnError off, so the error is not followed by a reconnect.
    credentialsTurnedDown = true;
    qCritical().noquote() << objectName() + QStringLiteral(": ") + lastError;
    settings.reconnectOnError = false;
    setState(ConnectionState::Error, lastError, true);
}

void OpenVpnClient::send(const QByteArray& command, const QString& logText)
{
    // The raw command goes out, while the log gets logText, so the password never reaches the log.
    tcpServer.write(command);
    qInfo().noquote() << objectName() + QStringLiteral(": ") + managementLogPrefix + logText;
}

void OpenVpnClient::onReadyReadDataFromManagementInterface()
{
    // Only whole lines: a state line split across two reads is taken once it is complete.
    while (tcpServer.canReadLine()) {
        const QString line = tcpServer.readLine().simplified();
        if (line.isEmpty())
            continue;
        // A waiting line only feeds the watchdog; the lines behind it still count.
        if (checkTransitionLine(line))
            continue;
        processManagementLine(line);
    }
}

void OpenVpnClient::processManagementLine(const QString& line)
{
    // Byte counts arrive every second once connected and are left out of the log.
    if (!line.contains(QLatin1String(">BYTECOUNT")))
        qInfo().noquote() << objectName() + QStringLiteral(": ") + managementLogPrefix + line;

    if (line.contains(QLatin1String(greeting))) {
        const QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const int version = parts.indexOf(QStringLiteral("Version"));
        // The state and log notifications are only turned on when a token follows the word
        // "Version".
        if (version >= 0 && version + 1 < parts.size()) {
            send("state on\n", QStringLiteral("Send 'state on'"));
            send("log on\n", QStringLiteral("Send 'log on'"));
        } else {
            qWarning().noquote() << objectName() + QStringLiteral(": Can't detect '%1'").arg(QLatin1String(greeting));
        }
    } else if (line.startsWith(QLatin1String(">PASSWORD:Need 'Auth' username/password"))) {
        // A management command ends at the line break: one inside a credential would start another,
        // and a NUL would cut it short.
        const auto unusable = [](const QString& text) { return Utils::hasLineBreak(text) || text.contains(QChar(0)); };
        if (!unusable(settings.userName) && !unusable(settings.password)) {
            // Both at once: waiting for OpenVPN to confirm the user name costs a round trip that the
            // kernels' delayed acknowledgements stretch to 40 ms here and up to 200 ms on Windows.
            send(QStringLiteral("username 'Auth' %1\n").arg(quotedArgument(settings.userName)).toUtf8(), QStringLiteral("Sent username: ") + settings.userName);
            send(QStringLiteral("password 'Auth' %1\n").arg(quotedArgument(settings.password)).toUtf8(), QStringLiteral("Sent password: ***"));
        } else {
            qCritical().noquote() << objectName() + QStringLiteral(": The username or password holds a line break or a NUL, not sent");
            failAuthentication();
            // OpenVPN would wait at its prompt for ever.
            stopRequested = true;
            // Ends the run that would otherwise wait at the prompt; stopRequested marks its end as
            // asked for.
            sendTerminateSignal();
        }
    } else if (line.startsWith(QLatin1String(">PASSWORD:Verification Failed"))) {
        failAuthentication();
    } else if (line.contains(QLatin1String("PUSH_REPLY"))) {
        handlePushReply(line);
        // A push reply never holds a byte count, so parsing stops here.
        return;
    } else if (handleAssignedAddress(line)) {
        return;
    } else if (line.startsWith(QLatin1String(">STATE"))) {
        if (line.contains(QLatin1String("CONNECTED,"))) {
            // Asks for a byte count report once a second, which the branch below parses.
            send("bytecount 1\n", QStringLiteral("Send 'bytecount'"));
            setState(ConnectionState::Connected, QString(), false);
            return;
        }
        if (line.contains(exitingStateText)) {
            qInfo().noquote() << objectName() + QStringLiteral(": OpenVPN process is exiting, waiting for notification..");
            // A terminate the program reports itself is waited for at most 3 s, or less when
            // stopDeadlineMs is shorter, even if a longer wait is running.
            sigTermTimer.start(qMin(3000, stopDeadlineMs));
            return;
        }
    }

    ByteCount count;
    if (byteCountOf(line, count))
        updateByteCount(count);
}

void OpenVpnClient::handlePushReply(const QString& line)
{
    const QPair<QString, QString> pushed = pushedDnsOf(line);
    if (pushed.first.isEmpty() || pushed.second.isEmpty())
        return;
    const QString ipv6 = settings.ipv6Enabled ? pushed.second : QString();
    if (settings.userDns.isValid())
        emit dnsServerAddressesPushed(settings.userDns, DnsSettings());
    else
        emit dnsServerAddressesPushed(DnsSettings(pushed.first), DnsSettings(ipv6));
}

bool OpenVpnClient::handleAssignedAddress(const QString& line)
{
    // Only the first address of a run is taken; startOpenVpn clears it. Lines mentioning
    // MANAGEMENT are not treated as state lines.
    if (!assignedIp.isEmpty() || !line.contains(QLatin1String("ASSIGN_IP")) || !line.contains(QLatin1String(">STATE"))
        || line.contains(QLatin1String("MANAGEMENT")))
        return false;
    const QString address = assignedAddressOf(line);
    if (address.isEmpty())
        return false;
    assignedIp = address;
    emit assignedInternalIp(assignedIp);
    return true;
}
