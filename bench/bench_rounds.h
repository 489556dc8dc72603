#pragma once

#include <QString>
#include <QVector>

#include <functional>

// What every bench shares: rounds of the measured work interleaved with its baseline, and one
// line "ratio <name>: <median>" that scripts/bench and the reader look for.
namespace Bench {

// Waits in an event loop that sleeps between checks (a processEvents() loop would spin a core
// and slow the programs being timed). True when done() held before the limit.
bool waitUntil(const std::function<bool()>& done, int milliseconds);

double median(QVector<double> values);

// The tunnel benches run inside the testbed (testbed/net/testbed-run), which sets variable; outside
// it this says how to run program and answers false. Inside it the client's names are set as the
// program sets them, so that settings and logs land where the client's would.
bool enterTestbed(const char* variable, const char* program);

// Prints "ratio <name>: <median of the per-round ratios> (min / median / max per round: …)".
// Rounds whose figures are missing (≤ 0) are left out.
void printRatio(const QString& name, const QVector<double>& measured, const QVector<double>& baseline);

} // namespace Bench
