// What both ways of sending echo requests share.
#include "icmp_socket.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

IcmpEcho* IcmpEcho::instance()
{
    static QPointer<IcmpEcho> echo;
    if (!echo)
        echo = new IcmpEcho(QCoreApplication::instance());
    return echo;
}

void IcmpEcho::failLater(Callback done, int status)
{
    QTimer::singleShot(0, this, [done, status] { done(-1, status); });
}
