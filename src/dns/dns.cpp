/*
 * Performs one DNS switch for the dns program. The constructor reads the mode word and the
 * "id@addresses" entries. run turns a reset into a user switch using the entries saved in the
 * state file, parses the entries into adapters and address lists, and reloads the adapters through
 * DnsManager. It then either puts the tunnel's servers on the adapters, saving the user's servers
 * first, or puts the user's servers back. In the state file, the UserDns group keeps the user's
 * entries between runs, and the VpnDns group records the tunnel's servers while they are applied.
 */
#include "dns.h"

#include "adapters/dns_manager.h"
#include "base/application_paths.h"

#include <QDebug>
#include <QFile>
#include <QSettings>

namespace {

// Mode words are matched exactly and in lower case. Anything else, including a missing first
// argument, gives Unknown.
int modeOf(const QString& word)
{
    if (word == QLatin1String("reset"))
        return Dns::Reset;
    if (word == QLatin1String("vpn"))
        return Dns::Vpn;
    if (word == QLatin1String("user"))
        return Dns::User;
    return Dns::Unknown;
}

QString modeName(int mode)
{
    switch (mode) {
    case Dns::Reset:
        return QStringLiteral("Reset");
    case Dns::Vpn:
        return QStringLiteral("VPN DNS");
    case Dns::User:
        return QStringLiteral("User DNS");
    default:
        return QStringLiteral("Unknown");
    }
}

// "id@addresses" to an adapter with its servers; the addresses also go to the run's lists.
NetworkConnection entryConnection(const QString& entry, QStringList& allIpv4, QStringList& allIpv6)
{
    const QStringList parts = entry.split(QLatin1Char('@'));
    QStringList ipv4;
    QStringList ipv6;
    if (parts.size() == 2) {
        const QString text = parts.at(1);
        const QStringList addresses = text.contains(QLatin1Char(',')) ? text.split(QLatin1Char(','), Qt::SkipEmptyParts)
                                                                       : QStringList{text.simplified()};
        for (const QString& address : addresses) {
            // Text that is not an IP address is dropped from both the adapter and the run's lists.
            if (!isIpAddress(address))
                continue;
            (isIpv4Address(address) ? ipv4 : ipv6).append(address);
            (isIpv4Address(address) ? allIpv4 : allIpv6).append(address);
        }
    }
    // The id also serves as the adapter's name.
    return NetworkConnection(parts.first(), parts.first(), DnsSettings(ipv4, false), DnsSettings(ipv6, false));
}

} // namespace

Dns::Dns(const QStringList& arguments, QObject* parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("Dns"));
    mode = modeOf(arguments.value(0));
    args = arguments.mid(1);
    if (!isValid())
        return;
    // A reset takes its entries from the state file inside run, so any entries given on the
    // command line are dropped.
    if (mode == Reset)
        args.clear();
    QString text = QStringLiteral("Initialized with '%1' mode").arg(modeName(mode));
    if (mode == Vpn || mode == User)
        text += QStringLiteral(" and args '%1'").arg(args.join(QLatin1Char(' ')));
    qInfo().noquote() << objectName() + QStringLiteral(": ") + text;
}

bool Dns::isValid() const
{
    // Only a reset may have no entries. A vpn or user run without entries, or an unknown mode
    // word, is invalid.
    const bool valid = mode != Unknown && (!args.isEmpty() || mode == Reset);
    // The warning is logged once per object, even though run calls isValid again after the
    // constructor already did.
    if (!valid && !invalidReported) {
        qWarning().noquote() << objectName() + QStringLiteral(": Invalid command line arguments");
        invalidReported = true;
    }
    return valid;
}

bool Dns::run()
{
    if (!isValid())
        return false;
    qInfo().noquote() << objectName() + QStringLiteral(": Process started");

    const QString stateFile = ApplicationPaths::dnsDataFilePath();
    if (mode == Reset) {
        qInfo().noquote() << objectName() + QStringLiteral(": Resetting DNS settings...");
        args.clear();
        // From here on, a reset runs as an ordinary user switch.
        mode = User;
        if (QFile::exists(stateFile)) {
            args = savedEntries(stateFile);
        } else {
            // With no state file, the adapters' tunnel servers are cleared instead of restored.
            clearTunnelDns = true;
            qWarning().noquote() << objectName() + QStringLiteral(": DNS data file doesn't exist, resetting to default values");
        }
    }

    QStringList allIpv4;
    QStringList allIpv6;
    const NetworkConnectionList requested = requestedConnections(args, allIpv4, allIpv6);

    DnsManager manager;
    manager.reload();
    // A server listed on several adapters appears only once in the tunnel lists.
    allIpv4.removeDuplicates();
    allIpv6.removeDuplicates();

    // Nothing read (the adapters' two lists did not match): nothing is switched, and what an
    // earlier run saved about the user's servers must survive for the next reset.
    if (manager.adapters().count() == 0) {
        qCritical().noquote() << objectName() + QStringLiteral(": No adapters could be read, nothing changed");
        return false;
    }
    // The state file is opened for writing only after the adapters were read, so a failed read
    // leaves it untouched.
    QSettings state(stateFile, QSettings::IniFormat);
    if (mode == Vpn) {
        switchToVpn(manager, state, allIpv4, allIpv6);
    } else {
        manager.takeOverEntries(requested);
        switchToUser(manager, state);
    }
    // Writes the VpnDns changes, or the group's removal, to disk.
    state.sync();
    qInfo().noquote() << objectName() + QStringLiteral(": Process finished");
    return true;
}

QStringList Dns::savedEntries(const QString& stateFile) const
{
    const QString saved = QSettings(stateFile, QSettings::IniFormat).value(userGroup + QStringLiteral("/Args")).toString().simplified();
    return saved.split(entrySeparator, Qt::SkipEmptyParts);
}

NetworkConnectionList Dns::requestedConnections(const QStringList& entries, QStringList& allIpv4, QStringList& allIpv6)
{
    NetworkConnectionList requested;
    for (const QString& entry : entries)
        requested.append(entryConnection(entry, allIpv4, allIpv6));
    return requested;
}

// The user's servers as they were before any switch: an adapter that already carries the
// tunnel's servers (a second "vpn" run, as after a crash) keeps what was saved for it.
QString Dns::savedUserEntries(const DnsManager& manager, const QSettings& state) const
{
    QStringList saved = state.value(userGroup + QStringLiteral("/Args")).toString().split(entrySeparator, Qt::SkipEmptyParts);
    QStringList entries;
    const NetworkConnectionList& adapters = manager.adapters();
    for (int i = 0; i < adapters.count(); ++i) {
        const NetworkConnection& adapter = adapters.at(i);
        QString entry = DnsManager::userEntry(adapter);
        if (adapter.dnsIpv4().containsTunnelDns() || adapter.dnsIpv6().containsTunnelDns()) {
            for (const QString& old : qAsConst(saved)) {
                // Saved entries are matched by the id before the first "@".
                if (old.section(QLatin1Char('@'), 0, 0) == adapter.id()) {
                    entry = old;
                    break;
                }
            }
        }
        entries.append(entry);
    }
    return entries.join(entrySeparator);
}

void Dns::switchToVpn(DnsManager& manager, QSettings& state, const QStringList& ipv4, const QStringList& ipv6)
{
    qInfo().noquote() << objectName() + QStringLiteral(": Switch to VPN DNS: '%1', '%2'").arg(ipv4.join(QLatin1Char(',')), ipv6.join(QLatin1Char(',')));
    const QString userEntries = savedUserEntries(manager, state);
    // The whole group is cleared, so adapters that are no longer present lose their saved entry.
    state.remove(userGroup);
    state.setValue(userGroup + QStringLiteral("/Args"), userEntries);
    // On disk before any adapter changes: a run that is killed halfway must leave "reset" the
    // user's servers to go back to.
    state.sync();
    // A failed save is logged, but the switch still goes on.
    if (state.status() != QSettings::NoError)
        qCritical().noquote() << objectName() + QStringLiteral(": Cannot save the user DNS entries in '%1'").arg(state.fileName());
    manager.setDnsFromVpn(DnsSettings(ipv4, false), DnsSettings(ipv6, false));
    // The tunnel servers are recorded after the adapters change, and they reach disk with the
    // final sync in run.
    state.setValue(vpnGroup + QStringLiteral("/IPv4"), ipv4);
    state.setValue(vpnGroup + QStringLiteral("/IPv6"), ipv6);
}

void Dns::switchToUser(DnsManager& manager, QSettings& state)
{
    qInfo().noquote() << objectName() + QStringLiteral(": Switch to user DNS");
    if (clearTunnelDns) {
        qInfo().noquote() << objectName() + QStringLiteral(": Clear current DNS entries");
        NetworkConnectionList& adapters = manager.mutableAdapters();
        for (int i = 0; i < adapters.count(); ++i) {
            NetworkConnection& adapter = adapters[i];
            // The tunnel's own adapter keeps its servers.
            if (adapter.isVpnAdapter())
                continue;
            if (adapter.dnsIpv4().containsTunnelDns()) {
                qInfo().noquote() << objectName() + QStringLiteral(": Clear DNS entries for IPv4 on '%1'").arg(adapter.name());
                adapter.setDnsIpv4(DnsSettings());
            }
            if (adapter.dnsIpv6().containsTunnelDns()) {
                qInfo().noquote() << objectName() + QStringLiteral(": Clear DNS entries for IPv6 on '%1'").arg(adapter.name());
                adapter.setDnsIpv6(DnsSettings());
            }
        }
    }
    manager.setDnsFromUser();
    // Once the user's servers are back, the record of the tunnel's servers is dropped.
    state.remove(vpnGroup);
}
