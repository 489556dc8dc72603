#pragma once

#include <QObject>
#include <QString>

// A byte count as the interface shows it: number and unit together, or each on its own.
class SpeedInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString dimension READ dimension NOTIFY dimensionChanged)
    Q_PROPERTY(QString readableString READ readableString NOTIFY readableStringChanged)
    Q_PROPERTY(QString value READ value NOTIFY valueChanged)

public:
    explicit SpeedInfo(QObject* parent = nullptr);

    // Whole bytes below 1 KiB, one decimal from there on, TiB at most; 0 never carries a unit.
    static QString format(quint64 bytes, bool withUnit);

    QString dimension() const;
    QString readableString() const;
    QString value() const;
    quint64 byteCount() const { return bytes; }

    // Notifies every time, so a view shows a fresh sample even when it equals the last one.
    void setBytes(quint64 bytes);

    // Bytes per second between two totals taken elapsedMs apart; 0 when the total went back (a
    // new tunnel) or no time passed.
    static quint64 ratePerSecond(quint64 before, quint64 now, qint64 elapsedMs);

signals:
    void dimensionChanged(const QString& dimension);
    void readableStringChanged(const QString& readableString);
    void valueChanged(const QString& value);

private:
    quint64 bytes = 0;
};
