#pragma once

#include <QElapsedTimer>
#include <QObject>

#include <functional>
#include <map>
#include <utility>
#include <vector>

class QSocketNotifier;
class QTimer;

// ICMP echo requests, one object for the whole process: on Windows each request goes through the
// IP helper functions with its own completion; elsewhere all share one raw socket.
// Lives on the GUI thread and reports there; every request reports exactly once.
class IcmpEcho : public QObject
{
    Q_OBJECT

public:
    // Numbered like the IP_STATUS values the callers already know.
    enum Status {
        Success = 0,
        DestinationNetUnreachable = 11002,
        DestinationHostUnreachable = 11003,
        TimedOut = 11010,
        TtlExpired = 11013,
        GeneralFailure = 11050,
    };
    // rttMs is whole milliseconds on Success, -1 otherwise.
    using Callback = std::function<void(int rttMs, int status)>;

    // Created on first use as a child of the application object.
    static IcmpEcho* instance();
    ~IcmpEcho() override;

    // address in network byte order (as inet_addr gives it). done never runs from inside send().
    void send(quint32 address, int timeoutMs, Callback done);

private:
    explicit IcmpEcho(QObject* parent);
    void failLater(Callback done, int status);

#ifndef Q_OS_WIN
    struct Request
    {
        quint32 address = 0;
        Callback done;
        QElapsedTimer started;
        std::multimap<qint64, quint16>::iterator deadline;
    };

    bool open();
    void readReplies();
    void discardWaiting();
    void handlePacket(const unsigned char* data, int size, quint32 source);
    void finish(std::map<quint16, Request>::iterator request, int rttMs, int status);
    void expire();
    void armTimer();

    int fd = -1;
    int openError = 0;
    quint16 identifier = 0;
    quint16 nextSequence = 0;
    QSocketNotifier* notifier = nullptr;
    QTimer* timer = nullptr;
    QElapsedTimer clock;
    std::map<quint16, Request> requests;
    std::multimap<qint64, quint16> deadlines;
    // A burst of thousands of requests is read between sends, as fping does, so that the
    // socket's buffer (which also gets every other echo reply of the machine) never overflows;
    // what finishes then is reported from the event loop, never from inside send().
    int sentSinceRead = 0;
    bool readingInSend = false;
    std::vector<std::pair<Callback, std::pair<int, int>>> deferred;
    void reportDeferred();
#endif
};
