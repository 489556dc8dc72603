// MultiPing over 1000 loopback addresses against fping on the same list, 5 rounds each.
// Needs root (raw ICMP socket) and fping; the ratio of the medians is what to look at.
#include "locations/multi_ping.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {

const int rounds = 5;

QStringList loopbackAddresses()
{
    QStringList list;
    for (int x = 0; x <= 3; ++x)
        for (int y = 1; y <= 250; ++y)
            list << QStringLiteral("127.0.%1.%2").arg(x).arg(y);
    return list;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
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
    const QStringList addresses = loopbackAddresses();
    std::vector<double> ours;
    std::vector<double> theirs;
    int reported = 0;
    int exitCode = 0;
    for (int i = 0; i < rounds; ++i) {
        ours.push_back(multiPingRound(addresses, &reported));
        theirs.push_back(fpingRound(fping, addresses, &exitCode));
    }
    const double a = median(ours);
    const double b = median(theirs);
    std::printf("addresses: %d (127.0.0-3.1-250), rounds: %d\n"
                "MultiPing median: %.1f ms (%d results)\nfping -c1 -q -i 0 median: %.1f ms (exit %d)\n"
                "ratio MultiPing/fping: %.2f\n",
                int(addresses.size()), rounds, a, reported, b, exitCode, a / b);
    return reported == addresses.size() ? 0 : 1;
}
