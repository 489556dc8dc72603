/*
 * Reads the machine's IPv6 routing table into Ipv6Route records and marks each route as local
 * (nothing leaves by it) or as going through a tunnel adapter. On Windows the table comes from
 * GetIpForwardTable2, and the adapter type and description come from GetIfEntry2. Elsewhere
 * /proc/net/ipv6_route is read and handed to parseProcTable, with a predicate that looks for a
 * tun_flags file under /sys/class/net. Both paths stop after maxRoutes entries, and a route marked
 * local is never also marked as a tunnel.
 */
#include "ipv6_routes.h"

#include <QDebug>
#include <QFile>

#ifdef Q_OS_WIN
#include <winsock2.h>
#include <ws2ipdef.h>
#include <iphlpapi.h>
#include <netioapi.h>
#else
#include <QFileInfo>
#endif

namespace Ipv6Routes {

namespace {

// A table far larger than any machine's is cut off here: the cost stays bounded.
constexpr int maxRoutes = 10000;

} // namespace

QList<Ipv6Route> parseProcTable(const QByteArray& text, const std::function<bool(const QString&)>& isTunnel)
{
    // From the kernel's route flags: RTF_REJECT, RTF_ANYCAST, RTF_LOCAL.
    constexpr quint32 reject = 0x0200;
    constexpr quint32 anycast = 0x00100000;
    constexpr quint32 localRoute = 0x80000000;
    QList<Ipv6Route> routes;
    for (const QByteArray& line : text.split('\n')) {
        // Checked before each line, so at most maxRoutes routes are returned and the remaining
        // lines are not parsed.
        if (routes.size() >= maxRoutes)
            break;
        // destination, its prefix length, source, its length, next hop, metric, use, refs, flags, interface
        const QList<QByteArray> fields = line.simplified().split(' ');
        // simplified() collapses the runs of spaces that pad the columns. A line without exactly
        // ten fields or without a 32-digit destination, such as the empty last line, is skipped.
        if (fields.size() != 10 || fields.at(0).size() != 32)
            continue;
        bool ok = false;
        // The prefix length is hex in this table: "40" gives 64.
        const int length = fields.at(1).toInt(&ok, 16);
        const QByteArray bytes = QByteArray::fromHex(fields.at(0));
        // fromHex skips characters that are not hex digits, so a malformed destination yields
        // fewer than 16 bytes and is rejected here.
        if (!ok || length > 128 || bytes.size() != 16)
            continue;
        const quint32 flags = fields.at(8).toUInt(&ok, 16);
        if (!ok)
            continue;
        Ipv6Route route;
        route.destination = QHostAddress(reinterpret_cast<const quint8*>(bytes.constData()));
        route.prefixLength = length;
        route.interfaceName = QString::fromLatin1(fields.at(9));
        // The loopback device counts as local by its name, even when none of the three flags is
        // set.
        route.local = route.interfaceName == QLatin1String("lo") || (flags & (reject | anycast | localRoute)) != 0;
        route.tunnel = !route.local && isTunnel(route.interfaceName);
        routes.append(route);
    }
    return routes;
}

#ifdef Q_OS_WIN

bool read(QList<Ipv6Route>* routes)
{
    MIB_IPFORWARD_TABLE2* table = nullptr;
    const DWORD result = GetIpForwardTable2(AF_INET6, &table);
    if (result != NO_ERROR) {
        qWarning().noquote() << QStringLiteral("Ipv6Routes: GetIpForwardTable2: error %1").arg(result);
        return false;
    }
    routes->clear();
    // Entries past maxRoutes are left out, and the table is still freed below.
    for (ULONG i = 0; i < table->NumEntries && i < ULONG(maxRoutes); ++i) {
        const MIB_IPFORWARD_ROW2& row = table->Table[i];
        Ipv6Route route;
        route.destination = QHostAddress(reinterpret_cast<const quint8*>(row.DestinationPrefix.Prefix.Ipv6.sin6_addr.s6_addr));
        route.prefixLength = row.DestinationPrefix.PrefixLength;
        WCHAR alias[IF_MAX_STRING_SIZE + 1] = {};
        // If the alias cannot be found, the interface name stays empty.
        if (ConvertInterfaceLuidToAlias(&row.InterfaceLuid, alias, IF_MAX_STRING_SIZE + 1) == NO_ERROR)
            route.interfaceName = QString::fromWCharArray(alias);
        MIB_IF_ROW2 adapter = {};
        adapter.InterfaceLuid = row.InterfaceLuid;
        // If the adapter cannot be looked up, only the row's Loopback flag can mark the route
        // local, and the route is never taken for a tunnel.
        const bool known = GetIfEntry2(&adapter) == NO_ERROR;
        const QString description = known ? QString::fromWCharArray(adapter.Description) : QString();
        route.local = row.Loopback || (known && adapter.Type == IF_TYPE_SOFTWARE_LOOPBACK);
        // Wintun is a virtual adapter of its own kind; TAP-Windows calls itself Ethernet.
        route.tunnel = !route.local && known
            && (adapter.Type == IF_TYPE_PROP_VIRTUAL || adapter.Type == IF_TYPE_TUNNEL
                || description.contains(QLatin1String("TAP-Windows")) || description.contains(QLatin1String("Wintun")));
        routes->append(route);
    }
    FreeMibTable(table);
    return true;
}

#else

bool read(QList<Ipv6Route>* routes)
{
    QFile file(QStringLiteral("/proc/net/ipv6_route"));
    if (!file.exists()) {
        // IPv6 is off in this kernel: no route at all.
        routes->clear();
        return true;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << QStringLiteral("Ipv6Routes: %1: %2").arg(file.fileName(), file.errorString());
        return false;
    }
    // TUN and TAP devices (OpenVPN's, wireguard-go's) carry tun_flags.
    *routes = parseProcTable(file.read(4 * 1024 * 1024), [](const QString& name) {
        return !name.contains(QLatin1Char('/')) && QFileInfo::exists(QStringLiteral("/sys/class/net/%1/tun_flags").arg(name));
    });
    return true;
}

#endif

} // namespace Ipv6Routes
