/*
 * Keeps a sliding window of the last samples rate pairs and the rounded top of the graph's scale.
 * add() appends to both lists, drops the oldest pair beyond the window and recomputes the top.
 * publish() emits changed() only if something visible changed since the last publish. clear()
 * empties everything at once.
 */
#include "rate_history.h"

#include "speed_info.h"

#include <QQmlEngine>

#include <algorithm>

RateHistory::RateHistory(QObject* parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("RateHistory"));
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    // One more than the window, since add() appends before it drops the oldest.
    downloads.reserve(samples + 1);
    uploads.reserve(samples + 1);
}

void RateHistory::add(quint64 downloadPerSecond, quint64 uploadPerSecond)
{
    // A full minute of one rate scrolled by the same rate is the same picture: a quiet tunnel's
    // graph is not drawn again every second.
    const auto allAre = [](const QVector<quint64>& values, quint64 value) {
        return std::all_of(values.cbegin(), values.cend(), [value](quint64 each) { return each == value; });
    };
    // Checked before appending: the window must already be full and hold only the new values, so
    // shifting changes nothing.
    const bool samePicture = downloads.size() == samples && allAre(downloads, downloadPerSecond) && allAre(uploads, uploadPerSecond);
    downloads.append(downloadPerSecond);
    uploads.append(uploadPerSecond);
    if (downloads.size() > samples) {
        downloads.removeFirst();
        uploads.removeFirst();
    }
    const quint64 highest = std::max(*std::max_element(downloads.cbegin(), downloads.cend()),
                                     *std::max_element(uploads.cbegin(), uploads.cend()));
    top = roundedScale(highest);
    if (!samePicture)
        unpublished = true;
}

void RateHistory::publish()
{
    if (!unpublished)
        return;
    unpublished = false;
    emit changed();
}

void RateHistory::clear()
{
    // Already empty: no changed() is emitted.
    if (downloads.isEmpty())
        return;
    downloads.clear();
    uploads.clear();
    top = 0;
    unpublished = false;
    emit changed();
}

double RateHistory::roundedScale(quint64 highest)
{
    if (highest == 0)
        return 0;
    // 1, 2, 5 steps within each power of 1024 keep the scale's label short ("2 MiB/s").
    double unit = 1;
    // Example: 3,000,000 passes 1000 and 1,024,000, so the unit is 1,048,576; steps 1 and 2 fall
    // short, and 5 gives 5,242,880.
    while (highest > unit * 1000)
        unit *= 1024;
    for (const double step : {1.0, 2.0, 5.0, 10.0, 20.0, 50.0, 100.0, 200.0, 500.0, 1000.0}) {
        if (highest <= unit * step)
            return unit * step;
    }
    return unit * 1024;
}

QString RateHistory::scaleText() const
{
    return tr("%1/s").arg(SpeedInfo::format(quint64(top), true));
}

QVariantList RateHistory::asList(const QVector<quint64>& values)
{
    QVariantList list;
    list.reserve(values.size());
    // Converted to double, as QML numbers are doubles.
    for (const quint64 value : values)
        list.append(double(value));
    return list;
}
