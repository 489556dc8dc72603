/*
 * Makes a connected socket acknowledge every segment at once, through an ioctl on Windows and
 * TCP_QUICKACK where that option exists. Other systems return false.
 */
#include "tcp_acknowledgement.h"

#ifdef Q_OS_WIN
#include <winsock2.h>
#include <mstcpip.h>
#else
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#endif

namespace TcpAcknowledgement {

bool acknowledgeAtOnce(qintptr socketDescriptor)
{
    // A negative descriptor, as Qt reports for a socket with none, is refused before any system
    // call.
    if (socketDescriptor < 0)
        return false;
#ifdef Q_OS_WIN
    // Acknowledge every segment (Windows 10 and later).
    DWORD frequency = 1;
    DWORD returned = 0;
    return WSAIoctl(static_cast<SOCKET>(socketDescriptor), SIO_TCP_SET_ACK_FREQUENCY, &frequency, sizeof frequency, nullptr, 0, &returned,
                    nullptr, nullptr)
        == 0;
#elif defined(TCP_QUICKACK)
    const int on = 1;
    return ::setsockopt(static_cast<int>(socketDescriptor), IPPROTO_TCP, TCP_QUICKACK, &on, sizeof on) == 0;
#else
    return false;
#endif
}

} // namespace TcpAcknowledgement
