/*
 * Tells whether the process holding the other end of a loopback TCP connection is a given process
 * or one of its descendants. On Windows the extended TCP table names the owning pid directly, and
 * a process snapshot supplies each process's parent for the ancestry walk. On Linux the socket's
 * inode comes from a netlink sock_diag query, then from /proc/net/tcp and /proc/net/tcp6. The root
 * process's descriptors are searched for a link to that inode, and only if none matches are all
 * parents read from /proc and each descendant's descriptors searched. descendsFrom serves both
 * platforms.
 */
#include "socket_owner.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QHostAddress>
#include <QtEndian>

#ifdef Q_OS_WIN
#include <winsock2.h>
#include <windows.h>
#include <iphlpapi.h>
#include <tlhelp32.h>

#include <vector>
#else
#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace SocketOwner {

namespace {

// A chain longer than this is a loop made by reused process ids.
constexpr int maxAncestors = 64;

// Walks up the parent map from pid and compares each step with rootPid; a pid missing from the map
// yields 0 and ends the walk. Example: with parents {30→20, 20→10} and rootPid 10, the steps are
// 30, 20, 10, so the result is true on the third step. The pid itself counts, so
// descendsFrom(rootPid, rootPid, …) is true.
bool descendsFrom(qint64 pid, qint64 rootPid, const QHash<qint64, qint64>& parents)
{
    for (int depth = 0; pid > 0 && depth < maxAncestors; ++depth) {
        if (pid == rootPid)
            return true;
        pid = parents.value(pid, 0);
    }
    return false;
}

} // namespace

#ifdef Q_OS_WIN

namespace {

// The row describes the peer's socket, so its local port must equal peerPort and its remote port
// our localPort. Returns 0 when the table cannot be read or no row matches.
qint64 owningProcess(quint16 peerPort, quint16 localPort)
{
    ULONG size = 0;
    std::vector<char> table;
    DWORD result = ERROR_INSUFFICIENT_BUFFER;
    // The table may grow between the two calls; a few tries settle it.
    for (int attempt = 0; attempt < 4 && result == ERROR_INSUFFICIENT_BUFFER; ++attempt) {
        // On the first pass size is 0, so a null buffer is passed and the call only reports the
        // size it needs.
        table.resize(size);
        result = GetExtendedTcpTable(table.empty() ? nullptr : table.data(), &size, FALSE, AF_INET, TCP_TABLE_OWNER_PID_CONNECTIONS, 0);
    }
    if (result != NO_ERROR) {
        qWarning().noquote() << QStringLiteral("SocketOwner: GetExtendedTcpTable: error %1").arg(result);
        return 0;
    }
    const auto* rows = reinterpret_cast<const MIB_TCPTABLE_OWNER_PID*>(table.data());
    for (DWORD i = 0; i < rows->dwNumEntries; ++i) {
        const MIB_TCPROW_OWNER_PID& row = rows->table[i];
        // The address is stored in network byte order; qFromBigEndian turns it into the host-order
        // number that QHostAddress takes.
        const QHostAddress local(qFromBigEndian<quint32>(quint32(row.dwLocalAddr)));
        // Only the loopback row counts, so a connection to another host with the same port numbers
        // is not taken.
        if (ntohs(u_short(row.dwLocalPort)) == peerPort && ntohs(u_short(row.dwRemotePort)) == localPort && local.isLoopback())
            return qint64(row.dwOwningPid);
    }
    return 0;
}

// Maps each pid to its parent from one snapshot. A failed snapshot gives an empty map, and then
// only an owner equal to rootPid can match.
QHash<qint64, qint64> processParents()
{
    QHash<qint64, qint64> parents;
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return parents;
    PROCESSENTRY32W entry;
    entry.dwSize = sizeof(entry);
    for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry))
        parents.insert(qint64(entry.th32ProcessID), qint64(entry.th32ParentProcessID));
    CloseHandle(snapshot);
    return parents;
}

} // namespace

// The process list is built only when the owner is not rootPid itself.
bool heldByProcessTree(quint16 peerPort, quint16 localPort, qint64 rootPid)
{
    const qint64 owner = owningProcess(peerPort, localPort);
    if (owner == 0 || rootPid <= 0)
        return false;
    return owner == rootPid || descendsFrom(owner, rootPid, processParents());
}

#else

namespace {

// The inode of the socket 127.0.0.1:localPort → 127.0.0.1:remotePort, looked up by the kernel's
// socket diagnostics. Reading the connection tables instead walks every bucket of the kernel's
// hash, milliseconds that the tunnel program would spend waiting for its credentials.
quint64 loopbackSocketInode(quint16 localPort, quint16 remotePort)
{
    // CLOEXEC keeps this descriptor out of any program the process starts.
    const int channel = ::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG);
    if (channel < 0)
        return 0;
    struct
    {
        nlmsghdr header;
        inet_diag_req_v2 body;
    } request{};
    request.header.nlmsg_len = sizeof request;
    request.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    request.header.nlmsg_flags = NLM_F_REQUEST;
    request.body.sdiag_family = AF_INET;
    request.body.sdiag_protocol = IPPROTO_TCP;
    // All state bits are set, so the socket is found whatever its TCP state.
    request.body.idiag_states = ~0u;
    request.body.id.idiag_sport = htons(localPort);
    request.body.id.idiag_dport = htons(remotePort);
    request.body.id.idiag_src[0] = htonl(INADDR_LOOPBACK);
    request.body.id.idiag_dst[0] = htonl(INADDR_LOOPBACK);
    // NOCOOKIE in both halves asks the kernel to match on addresses and ports alone.
    request.body.id.idiag_cookie[0] = INET_DIAG_NOCOOKIE;
    request.body.id.idiag_cookie[1] = INET_DIAG_NOCOOKIE;
    sockaddr_nl kernel{};
    kernel.nl_family = AF_NETLINK;
    quint64 inode = 0;
    if (::sendto(channel, &request, sizeof request, 0, reinterpret_cast<const sockaddr*>(&kernel), sizeof kernel) == ssize_t(sizeof request)) {
        // The kernel answers while handling the request: nothing to wait for.
        alignas(nlmsghdr) char reply[1024];
        // With MSG_DONTWAIT an empty queue makes recv return -1, and inode stays 0.
        const ssize_t size = ::recv(channel, reply, sizeof reply, MSG_DONTWAIT);
        const auto* header = reinterpret_cast<const nlmsghdr*>(reply);
        // Any other message type, such as the kernel's error report when nothing matches, leaves
        // inode at 0.
        if (size > 0 && NLMSG_OK(header, size) && header->nlmsg_type == SOCK_DIAG_BY_FAMILY
            && header->nlmsg_len >= NLMSG_LENGTH(sizeof(inet_diag_msg)))
            inode = static_cast<const inet_diag_msg*>(NLMSG_DATA(header))->idiag_inode;
    }
    ::close(channel);
    return inode;
}

// The inode of the socket at localPort → remotePort on loopback, from the kernel's table.
quint64 socketInode(const QString& tablePath, quint16 localPort, quint16 remotePort)
{
    // Field 1 is the local address, field 2 the remote one, both as hex address:port, and field 9
    // is the inode. Example: a local port written "1F90" is 8080.
    QFile table(tablePath);
    if (!table.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    table.readLine(); // the column names
    while (!table.atEnd()) {
        const QList<QByteArray> fields = table.readLine().simplified().split(' ');
        // Lines with fewer than ten fields, such as a blank last line, are skipped.
        if (fields.size() < 10)
            continue;
        const QList<QByteArray> local = fields.at(1).split(':');
        const QList<QByteArray> remote = fields.at(2).split(':');
        if (local.size() != 2 || remote.size() != 2 || local.at(1).toUInt(nullptr, 16) != localPort
            || remote.at(1).toUInt(nullptr, 16) != remotePort)
            continue;
        // IPv4 addresses are printed as the 32-bit word in memory order.
        const bool loopback = local.at(0).size() != 8 || QHostAddress(qFromBigEndian<quint32>(local.at(0).toUInt(nullptr, 16))).isLoopback();
        if (loopback)
            return fields.at(9).toULongLong();
    }
    return 0;
}

// Each entry in /proc/<pid>/fd is a symlink, and a socket's target reads "socket:[inode]".
// readlink does not add a terminator, so size bounds the comparison. A target that fills all 64
// bytes is rejected. A directory that cannot be read gives no entries and the result false.
bool holdsSocket(qint64 pid, const QByteArray& link)
{
    const QDir descriptors(QStringLiteral("/proc/%1/fd").arg(pid));
    const QStringList entries = descriptors.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot);
    char target[64];
    for (const QString& entry : entries) {
        const ssize_t size = ::readlink(QFile::encodeName(descriptors.filePath(entry)).constData(), target, sizeof(target));
        if (size > 0 && size < ssize_t(sizeof(target)) && QByteArray(target, int(size)) == link)
            return true;
    }
    return false;
}

// Example: for "42 (a) b) S 7 …" the last ')' is found, mid(end + 2) gives "S 7 …", and field 1 is
// 7. An unreadable file gives 0.
qint64 parentOf(const QString& pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    // "pid (name) state ppid …", where the name may hold blanks and parentheses.
    const QByteArray text = stat.readAll();
    const int end = text.lastIndexOf(')');
    const QList<QByteArray> fields = text.mid(end + 2).split(' ');
    return end < 0 || fields.size() < 2 ? 0 : fields.at(1).toLongLong();
}

} // namespace

bool heldByProcessTree(quint16 peerPort, quint16 localPort, qint64 rootPid)
{
    if (rootPid <= 0)
        return false;
    // The tables are read only for a peer on another loopback address or on IPv6.
    quint64 inode = loopbackSocketInode(peerPort, localPort);
    // The tables are the slower lookup and are read only when netlink finds nothing.
    if (inode == 0)
        inode = socketInode(QStringLiteral("/proc/net/tcp"), peerPort, localPort);
    if (inode == 0)
        inode = socketInode(QStringLiteral("/proc/net/tcp6"), peerPort, localPort);
    if (inode == 0) {
        qWarning().noquote() << QStringLiteral("SocketOwner: No socket at port %1 connected to port %2").arg(peerPort).arg(localPort);
        return false;
    }
    // This is the exact text that readlink returns for a descriptor of this socket.
    const QByteArray link = "socket:[" + QByteArray::number(inode) + "]";
    if (holdsSocket(rootPid, link))
        return true;
    // A child the program started may hold it instead.
    QHash<qint64, qint64> parents;
    // Every directory whose name is a number is a process; all of their parents are read before
    // any ancestry walk.
    const QStringList processes = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& name : processes) {
        bool number = false;
        const qint64 pid = name.toLongLong(&number);
        if (number)
            parents.insert(pid, parentOf(name));
    }
    for (auto it = parents.cbegin(); it != parents.cend(); ++it) {
        // Only the descriptors of descendants are read, and the first one that holds the socket
        // ends the search.
        if (it.key() != rootPid && descendsFrom(it.key(), rootPid, parents) && holdsSocket(it.key(), link))
            return true;
    }
    return false;
}

#endif

} // namespace SocketOwner
