// The dns program's inputs, without touching a network adapter. The first byte chooses:
// 0 the command line (one argument per line): mode, validity and the "id@addresses" entries;
// 1 the state file dns.dat (QSettings INI) as a reset reads it, and the entries it saved.
// Dns::run() is never called: it would change the adapters.
#include "fuzz_support.h"

#include "dns/dns.h"

#include <QFile>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray body = Fuzz::bytes(data + 1, size - 1);
    QStringList ipv4;
    QStringList ipv6;
    if (data[0] % 2 == 0) {
        const QStringList arguments = QString::fromUtf8(body).split(QLatin1Char('\n'));
        const Dns dns(arguments);
        if (dns.isValid())
            Dns::requestedConnections(arguments.mid(1), ipv4, ipv6);
    } else {
        const QString path = Fuzz::freshFileName(QStringLiteral("-dns.dat"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(body) != body.size())
            return 0;
        file.close();
        const Dns dns(QStringList{QStringLiteral("reset")});
        Dns::requestedConnections(dns.savedEntries(path), ipv4, ipv6);
        QFile::remove(path);
    }
    return 0;
}
