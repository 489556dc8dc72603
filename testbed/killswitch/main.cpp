// killswitch enable all <server address> local|""
// killswitch disable all
// Blocks all traffic of the network namespace it runs in except loopback, tunnel interfaces,
// established connections, the VPN server and, with "local", the local networks.

#include <QCoreApplication>
#include <QHostAddress>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>

namespace {

// An inet table holds IPv4 and IPv6 rules together, so one table and one delete cover both
// families.
const char table[] = "inet velmora_killswitch";
// Interface name patterns; nft takes the trailing '*' as a wildcard, so wg0 and vlmwg1 both pass.
const QStringList tunnelInterfaces = {QStringLiteral("tun*"), QStringLiteral("tap*"), QStringLiteral("wg*"), QStringLiteral("vlmwg*")};
// Private and link-local IPv4 ranges, and IPv6 link-local and unique local ranges, are let through
// only with "local".
const char localIpv4[] = "10.0.0.0/8, 172.16.0.0/12, 192.168.0.0/16, 169.254.0.0/16";
const char localIpv6[] = "fe80::/10, fc00::/7";

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

QTextStream& err()
{
    static QTextStream stream(stderr);
    return stream;
}

// Creating the table before deleting it makes the delete succeed when there is none.
QString dropTable()
{
    return QStringLiteral("table %1\ndelete table %1\n").arg(QLatin1String(table));
}

// Each chain drops by default, so only packets matching one of its accept rules pass.
QString chain(const QString& name, const QString& hook, const QStringList& rules)
{
    QString text = QStringLiteral("  chain %1 {\n    type filter hook %2 priority 0; policy drop;\n").arg(name, hook);
    for (const QString& rule : rules)
        text += QStringLiteral("    %1\n").arg(rule);
    return text + QStringLiteral("  }\n");
}

// The server rule uses ip or ip6 by the address's family, so an IPv6 server gets "ip6 daddr".
// Forwarded traffic passes only through the tunnel patterns or under the common rules, never
// because of the server address.
QString enableRules(const QHostAddress& server, bool allowLocal)
{
    const bool ipv6 = server.protocol() == QAbstractSocket::IPv6Protocol;
    const QString family = ipv6 ? QStringLiteral("ip6") : QStringLiteral("ip");
    const QString address = server.toString();

    QStringList common{QStringLiteral("ct state established,related accept")};
    // Neighbour discovery is IPv6's ARP: without it no link neighbour, the server included, is reachable.
    common << QStringLiteral("icmpv6 type { nd-neighbor-solicit, nd-neighbor-advert, nd-router-solicit, nd-router-advert } accept");
    QStringList input{QStringLiteral("iif \"lo\" accept")};
    QStringList output{QStringLiteral("oif \"lo\" accept")};
    QStringList forward;
    for (const QString& name : tunnelInterfaces) {
        input << QStringLiteral("iifname \"%1\" accept").arg(name);
        output << QStringLiteral("oifname \"%1\" accept").arg(name);
        forward << QStringLiteral("iifname \"%1\" accept").arg(name) << QStringLiteral("oifname \"%1\" accept").arg(name);
    }
    input << QStringLiteral("%1 saddr %2 accept").arg(family, address);
    output << QStringLiteral("%1 daddr %2 accept").arg(family, address);
    if (allowLocal) {
        input << QStringLiteral("ip saddr { %1 } accept").arg(QLatin1String(localIpv4))
              << QStringLiteral("ip6 saddr { %1 } accept").arg(QLatin1String(localIpv6));
        output << QStringLiteral("ip daddr { %1 } accept").arg(QLatin1String(localIpv4))
               << QStringLiteral("ip6 daddr { %1 } accept").arg(QLatin1String(localIpv6));
    }

    // The old table is dropped in the same ruleset, so enabling twice replaces the rules instead
    // of adding a second set.
    return dropTable() + QStringLiteral("table %1 {\n").arg(QLatin1String(table)) + chain(QStringLiteral("input"), QStringLiteral("input"), common + input)
        + chain(QStringLiteral("output"), QStringLiteral("output"), common + output)
        + chain(QStringLiteral("forward"), QStringLiteral("forward"), common + forward) + QStringLiteral("}\n");
}

// Feeds the ruleset to nft on standard input with "-f -". Returns false when nft is missing, does
// not finish within 30 seconds, crashes or exits non-zero.
bool runNft(const QString& ruleset)
{
    QString nft = QStandardPaths::findExecutable(QStringLiteral("nft"));
    if (nft.isEmpty())
        nft = QStandardPaths::findExecutable(QStringLiteral("nft"), {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    if (nft.isEmpty()) {
        err() << "killswitch: nft not found\n";
        return false;
    }
    QProcess process;
    // nft's own error messages reach this program's stderr directly; nothing is read back.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(nft, {QStringLiteral("-f"), QStringLiteral("-")});
    process.write(ruleset.toUtf8());
    process.closeWriteChannel();
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        err() << "killswitch: nft failed (" << process.exitCode() << ") " << process.errorString() << '\n';
        return false;
    }
    return true;
}

// Exit code 2 marks wrong arguments, 1 a failed nft run.
int usage()
{
    err() << "usage: killswitch enable all <server address> local|\"\"\n"
             "       killswitch disable all\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);

    // Only exactly "disable all" disables; anything longer falls through to the enable checks and
    // ends in usage.
    if (arguments == QStringList{QStringLiteral("disable"), QStringLiteral("all")}) {
        if (!runNft(dropTable()))
            return 1;
        out() << "Kill switch disabled\n";
        return 0;
    }

    // The fourth argument must be present even when empty, which is how the non-local mode is
    // written ("" on the command line).
    if (arguments.size() != 4 || arguments.at(0) != QLatin1String("enable") || arguments.at(1) != QLatin1String("all"))
        return usage();
    const QString mode = arguments.at(3);
    if (!mode.isEmpty() && mode != QLatin1String("local"))
        return usage();
    QHostAddress server;
    // setAddress takes only numeric addresses, so a host name ends here with exit code 2.
    if (!server.setAddress(arguments.at(2)) || server.protocol() == QAbstractSocket::UnknownNetworkLayerProtocol) {
        err() << "killswitch: not an IP address: " << arguments.at(2) << '\n';
        return 2;
    }
    // The scope id is cleared so toString gives, say, fe80::1 rather than fe80::1%eth0, which
    // would not fit the saddr and daddr rules.
    server.setScopeId(QString());
    const bool allowLocal = !mode.isEmpty();
    if (!runNft(enableRules(server, allowLocal)))
        return 1;
    out() << "Kill switch enabled: only " << server.toString() << (allowLocal ? ", local networks" : "")
          << ", loopback and tunnels pass\n";
    return 0;
}
