/*
 * Sends one ICMP echo through the shared IcmpEcho instance and turns its answer into one finished
 * signal: a positive round trip is success, anything else is failure with value 0.
 */
#include "ping_win.h"

#include "platform/icmp_socket.h"

#include <QPointer>

#ifdef Q_OS_WIN
#include <winsock2.h>
#else
#include <arpa/inet.h>
#endif

PingWin::PingWin()
{
    setObjectName(QStringLiteral("Pinger"));
}

void PingWin::ping(const QString& address, int timeoutMs)
{
    const quint32 destination = inet_addr(address.toLatin1().constData());
    QPointer<PingWin> self(this);
    // The reply can arrive after this pinger is deleted; the guard then drops it.
    IcmpEcho::instance()->send(destination, timeoutMs, [self](int rttMs, int) {
        if (self)
            self->report(rttMs);
    });
}

void PingWin::kill()
{
    disconnect(this, &PingWin::finished, nullptr, nullptr);
}

void PingWin::callBackFinished(bool success, uint value)
{
    emit finished(success, value);
}

void PingWin::report(int rttMs)
{
    const bool success = rttMs > 0;
    callBackFinished(success, success ? uint(rttMs) : 0);
}
