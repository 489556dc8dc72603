/*
 * Helpers every bench shares: a wait that polls a condition from an event loop every millisecond,
 * the median of a set of figures, the testbed check and the ratio line. printRatio pairs measured
 * and baseline rounds by index, keeps only the pairs where both are positive, and prints the
 * median of their ratios with the smallest and largest.
 */
#include "bench_rounds.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace Bench {

bool waitUntil(const std::function<bool()>& done, int milliseconds)
{
    // Checked first, so a condition that already holds returns without building a loop or timer.
    if (done())
        return true;
    QElapsedTimer timer;
    timer.start();
    QEventLoop loop;
    QTimer poll;
    poll.setTimerType(Qt::PreciseTimer);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done() || timer.elapsed() >= milliseconds)
            loop.quit();
    });
    // A precise 1 ms tick keeps the delay between done() turning true and the return near a
    // millisecond, which ends up inside any figure timed across this wait.
    poll.start(1);
    loop.exec();
    // Asked once more, so a condition that turns true on the tick that hits the limit still counts
    // as done.
    return done();
}

bool enterTestbed(const char* variable, const char* program)
{
    if (qEnvironmentVariableIsEmpty(variable)) {
        std::fprintf(stderr, "run inside the tunnel testbed: testbed/net/testbed-run %s\n", program);
        return false;
    }
    QCoreApplication::setOrganizationName(QStringLiteral("VPN"));
    QCoreApplication::setApplicationName(QStringLiteral("Velmora"));
    return true;
}

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    // Takes the upper middle: sorted {1, 2, 3, 4} gives index 2, so 3; an empty set gives 0.
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

void printRatio(const QString& name, const QVector<double>& measured, const QVector<double>& baseline)
{
    QVector<double> each;
    for (int i = 0; i < measured.size() && i < baseline.size(); ++i) {
        if (measured.at(i) > 0 && baseline.at(i) > 0)
            each.append(measured.at(i) / baseline.at(i));
    }
    std::sort(each.begin(), each.end());
    if (each.isEmpty()) {
        std::printf("ratio %s: none (no round finished)\n", qPrintable(name));
        return;
    }
    std::printf("ratio %s: %.2f (min / median / max per round: %.2f / %.2f / %.2f, %d rounds)\n", qPrintable(name), median(each), each.first(),
                median(each), each.last(), int(each.size()));
    std::fflush(stdout);
}

} // namespace Bench
