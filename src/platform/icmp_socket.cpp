// The Windows build uses IcmpSendEcho2 here; this is the raw-socket stand-in.
#include "icmp_socket.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const unsigned char payload[] = "Data Buffer"; // 12 bytes with the terminating zero
// The ICMP header: type, code, checksum, identifier and sequence, the 16-bit fields big-endian.
const int headerSize = 8;
const int echoReply = 0;
const int echoRequest = 8;
const int destinationUnreachable = 3;
const int timeExceeded = 11;
// A batch of 1000 replies must fit while the GUI thread is still sending.
const int receiveBuffer = 4 * 1024 * 1024;
// Bounds one notifier activation so a flood cannot starve the event loop.
const int readsPerActivation = 4096;
// Every 16th send reads waiting replies itself, so a burst of sends cannot fill the receive buffer
// before the event loop runs.
const int sendsBetweenReads = 16;
// Linux raw ICMP type filter (linux/icmp.h clashes with the libc headers).
const int icmpFilterOption = 1;

quint16 readU16(const unsigned char* p)
{
    return quint16((p[0] << 8) | p[1]);
}

void writeU16(unsigned char* p, quint16 value)
{
    p[0] = static_cast<unsigned char>(value >> 8);
    p[1] = static_cast<unsigned char>(value & 0xFF);
}

// The Internet checksum: 16-bit big-endian words summed, a last odd byte taken as a high byte,
// carries folded back, the result inverted. Example: a sum of 0x1FFFE folds to 0xFFFF and gives 0.
quint16 checksum(const unsigned char* data, int size)
{
    quint32 sum = 0;
    for (int i = 0; i + 1 < size; i += 2)
        sum += readU16(data + i);
    if (size % 2)
        sum += quint32(data[size - 1]) << 8;
    while (sum >> 16)
        sum = (sum & 0xFFFF) + (sum >> 16);
    return quint16(~sum);
}

// A partial send arrives here as 0 and counts as a general failure.
int sendErrorStatus(int error)
{
    switch (error) {
    case ENETUNREACH:
        return IcmpEcho::DestinationNetUnreachable;
    case EHOSTUNREACH:
        return IcmpEcho::DestinationHostUnreachable;
    default:
        return IcmpEcho::GeneralFailure;
    }
}

} // namespace

// The low 16 bits of the process id tag our requests; replies with any other identifier are
// ignored.
IcmpEcho::IcmpEcho(QObject* parent)
    : QObject(parent), identifier(quint16(::getpid() & 0xFFFF)), timer(new QTimer(this))
{
    clock.start();
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, this, &IcmpEcho::expire);
}

IcmpEcho::~IcmpEcho()
{
    if (fd >= 0)
        ::close(fd);
}

bool IcmpEcho::open()
{
    // Opened on the first send; non-blocking, so the reading loops end when the socket is empty.
    fd = ::socket(AF_INET, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (fd < 0) {
        openError = errno;
        return false;
    }
    // FORCE passes the rmem_max cap; we hold CAP_NET_RAW already, usually as root.
    if (::setsockopt(fd, SOL_SOCKET, SO_RCVBUFFORCE, &receiveBuffer, sizeof receiveBuffer) != 0)
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    // The socket also sees every echo request looped back; drop those in the kernel.
    const quint32 filter = ~((1U << echoReply) | (1U << destinationUnreachable) | (1U << timeExceeded));
    ::setsockopt(fd, SOL_RAW, icmpFilterOption, &filter, sizeof filter);
    notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &IcmpEcho::readReplies);
    return true;
}

void IcmpEcho::send(quint32 address, int timeoutMs, Callback done)
{
    if (fd < 0 && !open()) {
        qCritical().noquote() << QStringLiteral("Pinger: Unable to open ICPM handle, last error: %1").arg(openError);
        failLater(std::move(done), GeneralFailure);
        return;
    }
    // With every 16-bit sequence in flight the search below would never end.
    if (requests.size() > 0xFFFF) {
        failLater(std::move(done), GeneralFailure);
        return;
    }
    // Nothing outstanding: whatever waits in the socket is other programs' answers (it gets every
    // echo reply of the machine) and would leave ours no room.
    if (requests.empty())
        discardWaiting();
    // While this read runs, finished requests are queued and reported from the event loop, not
    // from inside the caller's send.
    if (++sentSinceRead >= sendsBetweenReads) {
        sentSinceRead = 0;
        readingInSend = true;
        readReplies();
        readingInSend = false;
    }
    // After the counter wraps, sequences still waiting are skipped.
    while (requests.count(nextSequence))
        ++nextSequence;
    const quint16 sequence = nextSequence++;

    unsigned char packet[headerSize + sizeof payload] = {};
    packet[0] = echoRequest;
    writeU16(packet + 4, identifier);
    writeU16(packet + 6, sequence);
    std::memcpy(packet + headerSize, payload, sizeof payload);
    writeU16(packet + 2, checksum(packet, sizeof packet));

    sockaddr_in to = {};
    to.sin_family = AF_INET;
    to.sin_addr.s_addr = address;
    QElapsedTimer started;
    started.start();
    const ssize_t sent = ::sendto(fd, packet, sizeof packet, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
    // Reported later, never from inside send.
    if (sent != ssize_t(sizeof packet)) {
        failLater(std::move(done), sendErrorStatus(sent < 0 ? errno : 0));
        return;
    }
    Request& request = requests[sequence];
    request.address = address;
    request.done = std::move(done);
    request.started = started;
    // Deadlines are milliseconds on the object's clock; the request keeps its entry so finish can
    // erase it, and the timer is moved only for a new earliest one.
    request.deadline = deadlines.emplace(clock.elapsed() + qMax(0, timeoutMs), sequence);
    if (request.deadline == deadlines.begin())
        armTimer();
}

// Reads and drops up to 65536 datagrams, stopping at the first error other than an interrupted
// call, which for this non-blocking socket includes an empty queue.
void IcmpEcho::discardWaiting()
{
    unsigned char buffer[1500];
    for (int i = 0; i < readsPerActivation * 16; ++i) {
        const ssize_t size = ::recv(fd, buffer, sizeof buffer, 0);
        if (size < 0 && errno != EINTR)
            return;
    }
}

void IcmpEcho::readReplies()
{
    unsigned char buffer[1500];
    // At most 4096 datagrams per activation; what remains is read on a later one.
    for (int i = 0; i < readsPerActivation; ++i) {
        sockaddr_in from = {};
        socklen_t length = sizeof from;
        const ssize_t size = ::recvfrom(fd, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &length);
        if (size < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        handlePacket(buffer, int(size), from.sin_addr.s_addr);
    }
}

void IcmpEcho::handlePacket(const unsigned char* data, int size, quint32 source)
{
    // A raw socket hands over the IP header too.
    const int ipHeader = size >= 20 ? (data[0] & 0x0F) * 4 : 0;
    if (ipHeader < 20 || size < ipHeader + headerSize)
        return;
    const unsigned char* icmp = data + ipHeader;
    const int icmpSize = size - ipHeader;
    const int type = icmp[0];

    if (type == echoReply) {
        if (readU16(icmp + 4) != identifier)
            return;
        const auto request = requests.find(readU16(icmp + 6));
        // A reply counts only when its sequence is in flight and it came from the address that was
        // pinged.
        if (request != requests.end() && request->second.address == source)
            finish(request, int(request->second.started.elapsed()), Success);
        return;
    }
    if (type != destinationUnreachable && type != timeExceeded)
        return;
    // The error quotes the original IP header and the first 8 bytes of our echo request.
    const unsigned char* inner = icmp + headerSize;
    const int innerSize = icmpSize - headerSize;
    const int innerHeader = innerSize >= 20 ? (inner[0] & 0x0F) * 4 : 0;
    // The quoted header must be an ICMP one; its protocol is byte 9.
    if (innerHeader < 20 || innerSize < innerHeader + headerSize || inner[9] != IPPROTO_ICMP)
        return;
    const unsigned char* original = inner + innerHeader;
    if (original[0] != echoRequest || readU16(original + 4) != identifier)
        return;
    quint32 destination = 0;
    // The quoted destination, bytes 16 to 19, kept in network order like the stored address.
    std::memcpy(&destination, inner + 16, sizeof destination);
    const auto request = requests.find(readU16(original + 6));
    if (request == requests.end() || request->second.address != destination)
        return;
    // Code 0 of an unreachable message maps to network unreachable, any other code to host
    // unreachable.
    const int status = type == timeExceeded ? TtlExpired
                       : icmp[1] == 0        ? DestinationNetUnreachable
                                             : DestinationHostUnreachable;
    finish(request, -1, status);
}

// The request is removed and the timer moved before the callback runs, so the callback may send
// again.
void IcmpEcho::finish(std::map<quint16, Request>::iterator request, int rttMs, int status)
{
    const bool earliest = request->second.deadline == deadlines.begin();
    deadlines.erase(request->second.deadline);
    Callback done = std::move(request->second.done);
    requests.erase(request);
    if (earliest)
        armTimer();
    if (readingInSend) {
        // One zero-delay timer drains the whole queue.
        if (deferred.empty())
            QTimer::singleShot(0, this, &IcmpEcho::reportDeferred);
        deferred.emplace_back(std::move(done), std::make_pair(rttMs, status));
        return;
    }
    done(rttMs, status);
}

void IcmpEcho::reportDeferred()
{
    // Moved out first, so requests finished by sends inside these callbacks go into a fresh queue
    // with its own timer.
    const auto finished = std::move(deferred);
    deferred.clear();
    for (const auto& item : finished)
        item.first(item.second.first, item.second.second);
}

void IcmpEcho::expire()
{
    const qint64 now = clock.elapsed();
    // Ends every request whose deadline has passed, earliest first, with a timeout.
    while (!deadlines.empty() && deadlines.begin()->first <= now)
        finish(requests.find(deadlines.begin()->second), -1, TimedOut);
    armTimer();
}

void IcmpEcho::armTimer()
{
    if (deadlines.empty()) {
        timer->stop();
        return;
    }
    // Waits until the earliest deadline, or fires at once if it has passed.
    timer->start(int(qMax<qint64>(0, deadlines.begin()->first - clock.elapsed())));
}
