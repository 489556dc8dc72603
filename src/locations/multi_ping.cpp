#include "multi_ping.h"

#include "ping_win.h"

#include <algorithm>

namespace {
const int echoLimitMs = 1000;
const uint failedValue = 100000;
} // namespace

MultiPing::MultiPing(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("MultiPing"));
}

MultiPing::~MultiPing()
{
    // Probes have no parent; a reply still on its way finds its PingWin gone and is dropped.
    for (auto it = probes.cbegin(); it != probes.cend(); ++it)
        delete it.key();
}

uint MultiPing::recordedValue(bool success, uint value)
{
    return success ? value : failedValue;
}

void MultiPing::sendRequest(QStringList list)
{
    results.clear();
    for (const QString& ip : qAsConst(list))
        sendRequest(ip);
}

void MultiPing::sendRequest(QString ip)
{
    auto* probe = new PingWin;
    connect(probe, &PingWin::finished, this, [this, probe](bool success, uint value) { onPingFinished(probe, success, value); });
    probes.insert(probe, ip);
    probe->ping(ip, echoLimitMs);
}

void MultiPing::onPingFinished(PingWin* probe, bool success, uint value)
{
    const auto entry = probes.find(probe);
    if (entry == probes.end())
        return;
    const QString ip = entry.value();
    // Out of the list before anything is emitted: receivers may start the next batch.
    probes.erase(entry);
    probe->deleteLater();

    const uint recorded = recordedValue(success, value);
    pending.emplace_back(recorded, ip);
    results.append(ip + QLatin1Char(':') + QString::number(recorded));
    if (!probes.isEmpty())
        return;

    auto sorted = std::move(pending);
    pending.clear();
    std::sort(sorted.begin(), sorted.end());
    for (const auto& item : sorted)
        emit requestFinished(item.second, ushort(item.first));
    emit lastRequestFinished(results);
}
