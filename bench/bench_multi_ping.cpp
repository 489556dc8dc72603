// MultiPing over 1,000, 10,000 and 20,000 loopback addresses against fping on the same list, 5
// rounds each, interleaved. Needs root (raw ICMP socket) and fping; each round's ratio is printed
// as min / median / max, with the replies lost (timed out) in a round of the echo requests alone
// (MultiPing counts a 0 ms answer as a failure, and on loopback most answers take 0 ms).
#include "bench_rounds.h"

#include "locations/multi_ping.h"
#include "platform/icmp_socket.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <arpa/inet.h>
#include <unistd.h>

namespace {

const int rounds = 5;

QStringList loopbackAddresses(int count)
{
    QStringList list;
    for (int x = 0; list.size() < count; ++x)
        for (int y = 1; y <= 250 && list.size() < count; ++y)
            list << QStringLiteral("127.0.%1.%2").arg(x).arg(y);
    return list;
}

double multiPingRound(const QStringList& addresses, int* reported)
{
    MultiPing multiPing;
    QEventLoop loop;
    QObject::connect(&multiPing, &MultiPing::lastRequestFinished, &loop, [&](const QStringList& data) {
        *reported = data.size();
        loop.quit();
    });
    QElapsedTimer timer;
    timer.start();
    multiPing.sendRequest(addresses);
    loop.exec();
    return double(timer.nsecsElapsed()) / 1e6;
}

// The same burst through the echo requests alone: how many of them timed out.
int timedOut(const QStringList& addresses)
{
    int pending = addresses.size();
    int lost = 0;
    QEventLoop loop;
    for (const QString& address : addresses) {
        IcmpEcho::instance()->send(inet_addr(address.toLatin1().constData()), 1000, [&](int, int status) {
            lost += status == IcmpEcho::TimedOut ? 1 : 0;
            if (--pending == 0)
                loop.quit();
        });
    }
    loop.exec();
    return lost;
}

double fpingRound(const QString& fping, const QStringList& addresses, int* exitCode)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedOutputChannel); // -q summary goes to stderr, dropped
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(fping, QStringList{QStringLiteral("-c1"), QStringLiteral("-q"), QStringLiteral("-i"), QStringLiteral("0")} + addresses);
    process.waitForFinished(60000);
    *exitCode = process.exitCode();
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (::geteuid() != 0) {
        std::printf("bench_multi_ping: skipped, the raw ICMP socket needs root\n");
        return 0;
    }
    const QString fping = QStandardPaths::findExecutable(QStringLiteral("fping"));
    if (fping.isEmpty()) {
        std::printf("bench_multi_ping: skipped, fping is not installed (scripts/setup installs it)\n");
        return 0;
    }
    bool complete = true;
    for (const int count : {1000, 10000, 20000}) {
        const QStringList addresses = loopbackAddresses(count);
        QVector<double> ours;
        QVector<double> theirs;
        int reported = 0;
        int exitCode = 0;
        for (int i = 0; i < rounds; ++i) {
            ours.append(multiPingRound(addresses, &reported));
            theirs.append(fpingRound(fping, addresses, &exitCode));
            complete = complete && reported == addresses.size();
        }
        // Right after fping, whose answers the raw socket also receives.
        fpingRound(fping, addresses, &exitCode);
        const int mostLost = timedOut(addresses);
        std::printf("addresses: %d, rounds: %d: MultiPing median %.1f ms (%d results; %d timed out right after an fping run), "
                    "fping -c1 -q -i 0 median %.1f ms (exit %d)\n",
                    count, rounds, Bench::median(ours), reported, mostLost, Bench::median(theirs), exitCode);
        Bench::printRatio(QStringLiteral("multi_ping_%1").arg(count), ours, theirs);
    }
    return complete ? 0 : 1;
}
