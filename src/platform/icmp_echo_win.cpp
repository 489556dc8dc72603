// Echo requests through the IP helper functions: one ICMP handle and one completion routine per
// request. The routine is an asynchronous procedure call to the sending (GUI) thread, which runs
// it while Qt's event loop waits alertably.
#include "icmp_socket.h"

#include <QDebug>

#include <winsock2.h>
#include <windows.h>
#include <winternl.h>
// The routine's type comes from winternl.h; icmpapi.h takes it instead of FARPROC when told so.
#ifndef PIO_APC_ROUTINE_DEFINED
#define PIO_APC_ROUTINE_DEFINED
#endif
#include <iphlpapi.h>
#include <icmpapi.h>

#include <cstdlib>

namespace {

const char payload[] = "Data Buffer";
// What IcmpSendEcho2 documents as the least: one reply with the payload, 8 bytes for an ICMP
// error, and the status block of the asynchronous call.
constexpr DWORD replyBufferSize = sizeof(ICMP_ECHO_REPLY) + sizeof(payload) + 8 + sizeof(IO_STATUS_BLOCK);

// One request in flight; it reports exactly once, at the latest when it goes.
struct Probe
{
    IcmpEcho::Callback done;
    HANDLE handle = INVALID_HANDLE_VALUE;
    void* reply = nullptr;
    bool reported = false;

    void report(int rttMs, int status)
    {
        if (reported || !done)
            return;
        reported = true;
        done(rttMs, status);
    }
    ~Probe()
    {
        report(-1, IcmpEcho::GeneralFailure);
        std::free(reply);
        if (handle != INVALID_HANDLE_VALUE)
            IcmpCloseHandle(handle);
    }
};

bool isLoggedStatus(ULONG status)
{
    switch (status) {
    case IP_DEST_NET_UNREACHABLE:
    case IP_DEST_HOST_UNREACHABLE:
    case IP_DEST_PROT_UNREACHABLE:
    case IP_PACKET_TOO_BIG:
    case IP_TTL_EXPIRED_TRANSIT:
    case IP_TTL_EXPIRED_REASSEM:
    case IP_SOURCE_QUENCH:
        return true;
    default:
        return false;
    }
}

void NTAPI onReply(PVOID context, PIO_STATUS_BLOCK, ULONG)
{
    auto* probe = static_cast<Probe*>(context);
    if (IcmpParseReplies(probe->reply, replyBufferSize) == 0) {
        probe->report(-1, IcmpEcho::GeneralFailure);
    } else {
        const auto* reply = static_cast<const ICMP_ECHO_REPLY*>(probe->reply);
        // A reply that carries IP options is not taken; the probe then ends as a failure.
        if (reply->Options.OptionsSize == 0) {
            if (reply->Status != IP_SUCCESS) {
                if (isLoggedStatus(reply->Status))
                    qInfo().noquote() << QStringLiteral("Pinger: IcmpCallbackData, reply status %1").arg(reply->Status);
                probe->report(-1, int(reply->Status));
            } else {
                probe->report(int(reply->RoundTripTime), IcmpEcho::Success);
            }
        }
    }
    delete probe;
}

} // namespace

IcmpEcho::IcmpEcho(QObject* parent)
    : QObject(parent)
{
}

IcmpEcho::~IcmpEcho() = default;

void IcmpEcho::send(quint32 address, int timeoutMs, Callback done)
{
    const HANDLE handle = IcmpCreateFile();
    if (handle == INVALID_HANDLE_VALUE) {
        qCritical().noquote() << QStringLiteral("Pinger: Unable to open ICPM handle, last error: %1").arg(GetLastError());
        failLater(std::move(done), GeneralFailure);
        return;
    }
    auto* probe = new Probe;
    probe->handle = handle;
    probe->reply = std::malloc(replyBufferSize);
    if (!probe->reply) {
        qCritical().noquote() << QStringLiteral("Pinger: Unable to allocate memory for ICMP reply buffer");
        delete probe;
        failLater(std::move(done), GeneralFailure);
        return;
    }
    // Set only now: a probe given up above must not report from inside send().
    probe->done = std::move(done);
    const DWORD sent = IcmpSendEcho2(handle, nullptr, onReply, probe, IPAddr(address), const_cast<char*>(payload), WORD(sizeof(payload)),
                                     nullptr, probe->reply, replyBufferSize, DWORD(timeoutMs));
    const DWORD error = sent == 0 ? GetLastError() : 0;
    if (sent == 0 && error == ERROR_IO_PENDING)
        return;
    if (sent == 0)
        qCritical().noquote() << QStringLiteral("Pinger: IcmpSendEcho2: error %1\n").arg(error);
    // Not running (or, without an event or routine, already done): it ends now, reported later.
    Callback later = std::move(probe->done);
    probe->reported = true;
    delete probe;
    failLater(std::move(later), GeneralFailure);
}
