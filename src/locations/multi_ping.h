#pragma once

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

private slots:
    void onPingFinished(bool success, uint value);

private:
    QStringList results; // "address:value" in the order the probes finished
    std::vector<QPair<uint, QString>> pending;
    std::vector<QPair<QString, PingWin*>> probes;
};
