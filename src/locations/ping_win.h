#pragma once

#include <QObject>
#include <QString>

// One ICMP echo to one address; reports once through finished.
class PingWin : public QObject
{
    Q_OBJECT

public:
    PingWin();

    // The address goes through inet_addr; text that is no address still goes out and fails.
    void ping(const QString& address, int timeoutMs);

signals:
    void finished(bool success, uint value);

public slots:
    // Drops every receiver; a running request still completes, reporting to nobody.
    void kill();

protected slots:
    void callBackFinished(bool success, uint value);

protected:
    // A round trip in whole milliseconds; 0 ms counts as failure, like -1.
    void report(int rttMs);
};
