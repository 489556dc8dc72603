// The dns program's inputs, without touching a network adapter. The first byte chooses:
// 0 the command line (one argument per line): mode, validity and the "id@addresses" entries;
// 1 the state file dns.dat (QSettings INI) as a reset reads it, and the entries it saved.
// Dns::run() is never called: it would change the adapters.
#include "fuzz_support.h"

#include "dns/dns.h"

#include <QFile>

namespace {

void run(const Fuzz::Input& input)
{
    const QByteArray body = input.body();
    QStringList ipv4;
    QStringList ipv6;
    if (input.variant() % 2 == 0) {
        const QStringList arguments = QString::fromUtf8(body).split(QLatin1Char('\n'));
        const Dns dns(arguments);
        if (dns.isValid())
            Dns::requestedConnections(arguments.mid(1), ipv4, ipv6);
    } else {
        const QString path = Fuzz::writeFreshFile(body, QStringLiteral("-dns.dat"));
        if (path.isEmpty())
            return;
        const Dns dns(QStringList{QStringLiteral("reset")});
        Dns::requestedConnections(dns.savedEntries(path), ipv4, ipv6);
        QFile::remove(path);
    }
}

} // namespace

const Fuzz::Target Fuzz::target = {Fuzz::App::Core, true, nullptr, run, 2048};
