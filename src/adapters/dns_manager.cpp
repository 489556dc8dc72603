/*
 * Reads each network adapter's IPv4 and IPv6 DNS servers from the Tcpip registry keys and keeps
 * them as a NetworkConnectionList, then writes servers back per adapter and family with netsh.
 * loadConnections or reload must run first, because the entry builders, applyDns and
 * takeOverEntries all walk the list it fills. takeOverEntries replaces an adapter's stored servers
 * with the ones it is given and records the adapter in takenOver, which lets applyDns restore
 * tunnel adapters too. Every switch of servers ends with a resolver cache flush, falling back to
 * an ipconfig run whose end is only logged.
 */
#include "dns_manager.h"

#include "base/utils.h"
#include "platform/adapter_guids.h"
#include "platform/dns_flush.h"
#include "platform/registry.h"

#include <QDebug>
#include <QSet>

namespace {
const char connectionKey[] = "HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Control\\Network\\{4D36E972-E325-11CE-BFC1-08002BE10318}\\%1\\Connection";
const char kernelDebuggerAdapter[] = "ROOT\\KDNIC\\0000";
} // namespace

DnsManager::DnsManager(QObject* parent)
    : QObject(parent)
    , process(new ChildProcess(this))
{
    setObjectName(QStringLiteral("DnsManager"));
    // The fallback flush reports its end through processFinished, and onProcessFinished only logs
    // it.
    connect(process, &ChildProcess::processFinished, this, &DnsManager::onProcessFinished);
}

DnsManager::~DnsManager()
{
    delete process;
}

QSet<QString> DnsManager::adapterGuids()
{
    // The system's own list where there is one: wmic is slow, waited for on the GUI thread before
    // every connection, and missing from newer Windows versions.
    QSet<QString> guids;
    // The platform list is used whenever its read succeeds; wmic runs only when that read fails.
    if (AdapterGuids::read(&guids))
        return guids;
    const QStringList lines = ChildProcess::execute(QStringLiteral("wmic"),
                                                    {QStringLiteral("nic"), QStringLiteral("where"), QStringLiteral("GUID is not null"),
                                                     QStringLiteral("get"), QStringLiteral("GUID")},
                                                    true);
    for (const QString& line : lines) {
        // wmic pads its columns, so lines are simplified and only those starting with a brace
        // count, which also drops the header. GUIDs are uppercased because readInterfaces looks up
        // uppercased ids.
        const QString simplified = line.simplified();
        if (simplified.startsWith(QLatin1Char('{')))
            guids.insert(simplified.toUpper());
    }
    return guids;
}

QVector<DnsManager::Interface> DnsManager::readInterfaces(const QString& key, const QSet<QString>& guids) const
{
    QVector<Interface> interfaces;
    // Each subkey of the given Tcpip key is one interface id, and the adapter's name is read from
    // its Connection key under the network class.
    for (const QString& id : Registry(key).subkeys()) {
        const Registry connection(QString::fromLatin1(connectionKey).arg(id));
        // The kernel debugger adapter gets an empty name here, so the check below drops it along
        // with adapters that have no name or are absent from the GUID set.
        const QString name = connection.text(QStringLiteral("PnPInstanceId")) == QLatin1String(kernelDebuggerAdapter)
            ? QString() : connection.text(QStringLiteral("Name"));
        if (name.isEmpty() || !guids.contains(id.toUpper()))
            continue;
        const QString servers = Registry(key + QLatin1Char('\\') + id).text(nameServerValue);
        // Splitting an empty string would give one empty address, so a missing NameServer value
        // becomes an empty list instead.
        const QStringList parts = servers.isEmpty() ? QStringList() : servers.split(QLatin1Char(','));
        interfaces.append({id, name, DnsSettings(parts, false)});
    }
    return interfaces;
}

void DnsManager::loadConnections()
{
    // Cleared first, so after the mismatch below the list stays empty rather than stale.
    connections.clear();
    const QSet<QString> guids = adapterGuids();
    const QVector<Interface> ipv4 = readInterfaces(ipv4Key, guids);
    const QVector<Interface> ipv6 = readInterfaces(ipv6Key, guids);
    // Different counts mean the two families disagree on which adapters exist, and nothing is
    // loaded in that case.
    if (ipv4.size() != ipv6.size()) {
        qCritical().noquote() << objectName() + QStringLiteral(": DNS internal issue: Ipv4/Ipv6 mismatch");
        return;
    }
    // Paired by interface id: the two keys need not list the interfaces in the same order.
    for (const Interface& v4 : ipv4) {
        // An IPv4 interface with no IPv6 partner keeps default-constructed IPv6 settings.
        DnsSettings v6Servers;
        for (const Interface& v6 : ipv6) {
            if (v6.id.compare(v4.id, Qt::CaseInsensitive) == 0) {
                v6Servers = v6.servers;
                break;
            }
        }
        connections.append(NetworkConnection(v4.id, v4.name, v4.servers, v6Servers));
    }
}

void DnsManager::reload()
{
    loadConnections();
    for (int i = 0; i < connections.count(); ++i) {
        const NetworkConnection& connection = connections.at(i);
        qInfo().noquote() << objectName()
                + QStringLiteral(": '%1' (%2), IPv4: '%3', IPv6: '%4'")
                      .arg(connection.name(), connection.id(), connection.dnsIpv4().toString(true), connection.dnsIpv6().toString(true));
    }
}

QString DnsManager::userEntry(const NetworkConnection& connection)
{
    // Both families share one comma list after the @, IPv4 first. They are combined with
    // Utils::joinNonEmpty rather than the fixed comma that vpnEntry writes.
    return QStringLiteral("%1@%2").arg(connection.id(),
                                       Utils::joinNonEmpty({connection.dnsIpv4().addresses().join(QLatin1Char(',')),
                                                            connection.dnsIpv6().addresses().join(QLatin1Char(','))},
                                                           QStringLiteral(",")));
}

QString DnsManager::vpnEntry(const QString& id, const DnsSettings& ipv4, const DnsSettings& ipv6)
{
    return QStringLiteral("%1@%2,%3").arg(id, ipv4.addresses().join(QLatin1Char(',')), ipv6.addresses().join(QLatin1Char(',')));
}

QStringList DnsManager::userDnsEntries() const
{
    QStringList entries;
    for (int i = 0; i < connections.count(); ++i)
        entries.append(userEntry(connections.at(i)));
    return entries;
}

QStringList DnsManager::vpnDnsEntries(const DnsSettings& ipv4, const DnsSettings& ipv6) const
{
    QStringList entries;
    for (int i = 0; i < connections.count(); ++i)
        entries.append(vpnEntry(connections.at(i).id(), ipv4, ipv6));
    return entries;
}

bool DnsManager::isTunnelDnsActive()
{
    // Rereads the registry first, so the answer reflects the system now rather than an earlier
    // load.
    reload();
    for (int i = 0; i < connections.count(); ++i) {
        const NetworkConnection& connection = connections.at(i);
        // Tunnel adapters are skipped: only an ordinary adapter that carries the tunnel's DNS in
        // either family makes this true.
        if (!connection.isVpnAdapter() && (connection.dnsIpv4().containsTunnelDns() || connection.dnsIpv6().containsTunnelDns()))
            return true;
    }
    return false;
}

QString DnsManager::dnsProgramPath()
{
    return Utils::executableName(QStringLiteral("dns"), true);
}

bool DnsManager::setAdapterDns(const AdapterDnsRequest& request)
{
    const QString key = (request.ipv4 ? ipv4Key : ipv6Key) + QLatin1Char('\\') + request.id;
    const QString oldValue = Registry(key).text(nameServerValue);
    const QString line = QStringLiteral("Replace DNS settings for ID: %1, name: '%2' (%3) -> (%4)%5");
    // Nothing is run when the registry already holds exactly this string, and the call counts as a
    // success.
    if (oldValue == request.servers) {
        qInfo().noquote() << objectName() + QStringLiteral(": ") + line.arg(request.id, request.name, oldValue, request.servers, QStringLiteral(", skipped"));
        return true;
    }
    const QString family = request.ipv4 ? QStringLiteral("ipv4") : QStringLiteral("ipv6");
    // An empty servers string still splits into one element, so the loop runs once and takes the
    // DHCP branch.
    const QStringList addresses = request.servers.split(QLatin1Char(','));
    for (int i = 0; i < addresses.size(); ++i) {
        QStringList arguments;
        if (i == 0 && request.servers.isEmpty()) {
            // No servers of the user's own: back to what DHCP hands out (netsh has no empty static list).
            arguments = QStringList{QStringLiteral("interface"), family, QStringLiteral("set"), QStringLiteral("dnsservers"), QStringLiteral("name="),
                                    request.name, QStringLiteral("source=dhcp")};
        } else if (i == 0) {
            arguments = QStringList{QStringLiteral("interface"), family, QStringLiteral("set"), QStringLiteral("dns"), QStringLiteral("name="), request.name,
                                    QStringLiteral("static"), addresses.at(i), QStringLiteral("primary"), QStringLiteral("validate=no")};
        } else {
            arguments = QStringList{QStringLiteral("interface"), family, QStringLiteral("add"), QStringLiteral("dns"), QStringLiteral("name="), request.name,
                                    addresses.at(i), QStringLiteral("index=%1").arg(i + 1)};
        }
        const Utils::ToolRun run = Utils::runTool(QStringLiteral("netsh"), arguments);
        // A failed netsh run is only logged, because the outcome is decided by the registry check
        // after the loop.
        if (!run.succeeded())
            qInfo().noquote() << objectName()
                    + QStringLiteral(": Subprocess (%1) finished with status: '%2', output: '%3'")
                          .arg(arguments.join(QLatin1Char(' ')), QStringLiteral("false"), QString::fromLocal8Bit(run.output).simplified());
    }
    // Success means the NameServer value now equals the requested string exactly, whatever netsh
    // reported.
    const bool success = Registry(key).text(nameServerValue) == request.servers;
    qInfo().noquote() << objectName()
            + QStringLiteral(": ") + line.arg(request.id, request.name, oldValue, request.servers, QStringLiteral(", status: '%1'").arg(Utils::boolText(success)));
    return success;
}

void DnsManager::applyDns(const DnsSettings& ipv4, const DnsSettings& ipv6, bool vpn)
{
    vpnMode = vpn;
    for (int i = 0; i < connections.count(); ++i) {
        const NetworkConnection& connection = connections.at(i);
        // The user's servers go back on a tunnel adapter only when the caller gave them back.
        if (connection.isVpnAdapter() && !vpn && !takenOver.contains(connection.id()))
            continue;
        // In VPN mode every adapter, tunnel adapters included, gets the given servers; otherwise
        // each adapter gets back the servers stored in its entry. IPv4 is written before IPv6, and
        // the return values are ignored, so a failure in one family does not stop the other.
        setAdapterDns({connection.id(), connection.name(), (vpn ? ipv4 : connection.dnsIpv4()).addresses().join(QLatin1Char(',')), true});
        setAdapterDns({connection.id(), connection.name(), (vpn ? ipv6 : connection.dnsIpv6()).addresses().join(QLatin1Char(',')), false});
    }
}

void DnsManager::takeOverEntries(const NetworkConnectionList& requested)
{
    for (int i = 0; i < connections.count(); ++i) {
        for (int j = 0; j < requested.count(); ++j) {
            // Ids are compared exactly here, unlike the case-insensitive pairing in
            // loadConnections. The first matching requested entry wins, and requested ids with no
            // loaded adapter are ignored.
            if (requested.at(j).id() == connections.at(i).id()) {
                // Recorded so that a later restore writes this adapter even when it is a tunnel
                // adapter.
                takenOver.insert(connections.at(i).id());
                connections[i].setDnsIpv4(requested.at(j).dnsIpv4());
                connections[i].setDnsIpv6(requested.at(j).dnsIpv6());
                break;
            }
        }
    }
}

void DnsManager::setDnsFromVpn(const DnsSettings& ipv4, const DnsSettings& ipv6)
{
    qInfo().noquote() << objectName()
            + QStringLiteral(": Set DNS settings from VPN, IPv4 DNS: (%1), IPv6 DNS: (%2)")
                  .arg(ipv4.addresses().join(QLatin1Char(',')), ipv6.addresses().join(QLatin1Char(',')));
    applyDns(ipv4, ipv6, true);
    // Flushed after the servers change, so answers cached from the previous servers are not
    // reused.
    flushDns();
}

void DnsManager::setDnsFromUser()
{
    qInfo().noquote() << objectName() + QStringLiteral(": Set DNS settings from user");
    // These empty settings are never written: with vpn false, applyDns takes each adapter's own
    // stored servers.
    applyDns(DnsSettings(), DnsSettings(), false);
    flushDns();
}

void DnsManager::flushDns()
{
    const bool success = WindowsSystemUtils::flushDnsResolverCache();
    qInfo().noquote() << objectName() + QStringLiteral(": Flush DNS finished with status '%1'").arg(Utils::boolText(success));
    // The ipconfig fallback runs only when the API flush fails, and its result arrives through
    // onProcessFinished.
    if (success)
        return;
    qInfo().noquote() << objectName() + QStringLiteral(": Flush DNS (failback)");
    process->start(QStringLiteral("ipconfig"), {QStringLiteral("/flushdns")});
}

void DnsManager::onProcessFinished(bool status)
{
    qInfo().noquote() << objectName() + QStringLiteral(": Flush DNS process finished with status '%1'").arg(Utils::boolText(status));
}
