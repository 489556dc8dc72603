#pragma once

#include <QObject>
#include <QVariantList>
#include <QVector>

// The tunnel's download and upload rates of the last minute, one sample per report of the
// tunnel, for the live graph. Samples only arrive while a tunnel is up; nothing here runs on
// its own.
class RateHistory : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList download READ download NOTIFY changed)
    Q_PROPERTY(QVariantList upload READ upload NOTIFY changed)
    // The top of the graph's scale: the highest rate shown, rounded up to 1, 2 or 5 times a power
    // of 1024; 0 while nothing moved.
    Q_PROPERTY(double scaleTop READ scaleTop NOTIFY changed)
    Q_PROPERTY(int capacity READ capacity CONSTANT)
    // The scale's top as the page labels it ("2.0 MiB/s").
    Q_PROPERTY(QString scaleText READ scaleText NOTIFY changed)

public:
    explicit RateHistory(QObject* parent = nullptr);

    static constexpr int samples = 60;

    // Recorded at once, announced by publish(): the owner shows every figure in one go.
    void add(quint64 downloadPerSecond, quint64 uploadPerSecond);
    void publish();
    void clear();

    QVariantList download() const { return asList(downloads); }
    QVariantList upload() const { return asList(uploads); }
    double scaleTop() const { return top; }
    int capacity() const { return samples; }
    QString scaleText() const;

    static double roundedScale(quint64 highest);

signals:
    void changed();

private:
    static QVariantList asList(const QVector<quint64>& values);

    QVector<quint64> downloads;
    QVector<quint64> uploads;
    double top = 0;
    bool unpublished = false;
};
