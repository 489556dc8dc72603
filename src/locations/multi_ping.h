#pragma once

#include <QHash>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

#include <vector>

class PingWin;

// Pings a list of addresses at once and reports them sorted when the last one is in.
class MultiPing : public QObject
{
    Q_OBJECT

public:
    explicit MultiPing(QObject* parent = nullptr);
    ~MultiPing() override;

    // A failed probe is recorded as 100000.
    static uint recordedValue(bool success, uint value);

signals:
    void lastRequestFinished(QStringList data);
    void requestFinished(QString ip, ushort value);

public slots:
    // Starts a new batch: results start empty.
    void sendRequest(QStringList list);
    // Joins the running batch.
    void sendRequest(QString ip);

private:
    void onPingFinished(PingWin* probe, bool success, uint value);

    QStringList results; // "address:value" in the order the probes finished
    std::vector<QPair<uint, QString>> pending;
    // The address of each probe in flight, found by the probe in constant time: with thousands
    // in flight, a search per answer (or QObject::sender(), which walks every connection) made a
    // batch quadratic.
    QHash<PingWin*, QString> probes;
};
