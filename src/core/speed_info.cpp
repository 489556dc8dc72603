/*
 * Formats byte counts for QML in binary units and computes rates from two totals. setBytes()
 * stores the count and emits all three text properties.
 */
#include "speed_info.h"

#include <QQmlEngine>

SpeedInfo::SpeedInfo(QObject* parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("SpeedInfo"));
    // Handed to QML as a context property, but its lifetime stays with C++.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

QString SpeedInfo::format(quint64 bytes, bool withUnit)
{
    if (bytes == 0)
        return QStringLiteral("0");
    if (bytes < 1024)
        return QString::number(bytes) + (withUnit ? tr("B") : QString());

    const QString units[] = {tr("KiB"), tr("MiB"), tr("GiB"), tr("TiB")};
    constexpr int lastUnit = 3;
    double size = static_cast<double>(bytes) / 1024;
    // limit is the count at which the next unit starts; 5,000,000 bytes reach 1 MiB but not 1 GiB,
    // giving "4.8" MiB.
    quint64 limit = quint64(1024) * 1024;
    int unit = 0;
    while (unit < lastUnit && bytes >= limit) {
        size /= 1024;
        limit *= 1024;
        ++unit;
    }
    return QString::number(size, 'f', 1) + (withUnit ? units[unit] : QString());
}

QString SpeedInfo::dimension() const
{
    // The unit is what remains once the number is removed from the full text, e.g. "4.8MiB" minus
    // "4.8"; for 0 it is empty.
    return readableString().remove(value());
}

QString SpeedInfo::readableString() const
{
    return format(bytes, true);
}

QString SpeedInfo::value() const
{
    return format(bytes, false);
}

quint64 SpeedInfo::ratePerSecond(quint64 before, quint64 now, qint64 elapsedMs)
{
    if (now < before || elapsedMs <= 0)
        return 0;
    // Example: 1,000,000 bytes more in 500 ms gives 2,000,000 per second; multiplying before
    // dividing keeps sub-second intervals exact.
    return (now - before) * 1000 / quint64(elapsedMs);
}

void SpeedInfo::setBytes(quint64 bytes)
{
    this->bytes = bytes;
    emit dimensionChanged(dimension());
    emit readableStringChanged(readableString());
    emit valueChanged(value());
}
