/*
 * Tests the ping path at three levels. The first is PingWin turning one round-trip time into a
 * finished(success, value) signal, and MultiPing::recordedValue turning that pair into the number
 * a batch stores. The second is the IcmpEcho socket matching echo replies to the requests that
 * were sent. The third is MultiPing batches, which report each address through requestFinished and
 * then the whole list once through lastRequestFinished. Tests that put packets on the wire call
 * requireRawSocket first and are skipped unless run as root. Batch results are "address:value"
 * strings, which addressOf and valueOf split at the first colon.
 */
#include "locations/multi_ping.h"
#include "locations/ping_win.h"
#include "platform/icmp_socket.h"

#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

#include <arpa/inet.h>
#include <unistd.h>

namespace {

// The value recordedValue gives for a failed ping, as rttMapping's rows show; batch results carry
// it after the colon, as in "not-an-address:100000".
const uint failed = 100000;

QStringList loopbackAddresses(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QStringLiteral("127.0.%1.%2").arg(i / 250).arg(1 + i % 250);
    return list;
}

// Text before the first colon; an address with no colon, such as "not-an-address", comes back
// whole.
QString addressOf(const QString& result)
{
    return result.section(QLatin1Char(':'), 0, 0);
}

// Text after the first colon, read as unsigned; toUInt yields 0 if that text is not a number.
uint valueOf(const QString& result)
{
    return result.section(QLatin1Char(':'), 1).toUInt();
}

// Calls the rtt mapping directly, no network involved.
class ReportingPingWin : public PingWin
{
public:
    using PingWin::report;
};

} // namespace

class TestMultiPing : public QObject
{
    Q_OBJECT

    void requireRawSocket()
    {
        // Only the effective user id is checked, so any non-root run skips the calling test at
        // this point.
        if (::geteuid() != 0)
            QSKIP("raw ICMP sockets need root here (net.ipv4.ping_group_range is \"1 0\")");
    }

private slots:
    // Positive times up to 999 pass through unchanged. Both 0 ms and -1 (no answer) report failure
    // with value 0, and recordedValue maps any failure to failed.
    void rttMapping_data()
    {
        QTest::addColumn<int>("rttMs");
        QTest::addColumn<bool>("success");
        QTest::addColumn<uint>("value");
        QTest::addColumn<uint>("recorded");
        QTest::newRow("answer") << 7 << true << 7u << 7u;
        QTest::newRow("answer at the limit") << 999 << true << 999u << 999u;
        QTest::newRow("0 ms answer") << 0 << false << 0u << failed;
        QTest::newRow("no answer") << -1 << false << 0u << failed;
    }

    // ReportingPingWin only makes report callable; each call is expected to give exactly one
    // finished signal.
    void rttMapping()
    {
        QFETCH(int, rttMs);
        ReportingPingWin ping;
        QCOMPARE(ping.objectName(), QStringLiteral("Pinger"));
        QSignalSpy finished(&ping, &PingWin::finished);
        ping.report(rttMs);
        QCOMPARE(finished.count(), 1);
        QTEST(finished.at(0).at(0).toBool(), "success");
        QTEST(finished.at(0).at(1).toUInt(), "value");
        // The two arguments just emitted are fed back into recordedValue, so each row checks the
        // chain from time to stored number.
        QTEST(MultiPing::recordedValue(finished.at(0).at(0).toBool(), finished.at(0).at(1).toUInt()), "recorded");
    }

    // After kill, a late report must emit nothing, so a pinger torn down mid-request cannot
    // deliver a stale result.
    void killDropsReceivers()
    {
        ReportingPingWin ping;
        QSignalSpy finished(&ping, &PingWin::finished);
        ping.kill();
        ping.report(5);
        QCOMPARE(finished.count(), 0);
    }

    // MultiPing cannot tell a 0 ms answer from a timeout, so the socket itself is checked here. The
    // socket also gets every other program's echo replies: a burst right after another pinger ran
    // (while this thread did not read) still loses nothing.
    void echoRepliesAreMatched_data()
    {
        // Each row adds "not-an-address" to count loopback addresses, so one failure is always
        // mixed in.
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("otherPingerFirst");
        QTest::newRow("1,000 addresses") << 1000 << false;
        QTest::newRow("10,000 addresses right after another pinger") << 10000 << true;
    }

    void echoRepliesAreMatched()
    {
        QFETCH(int, count);
        QFETCH(bool, otherPingerFirst);
        // Every address gets one send with a 1000 ms timeout. Every loopback address must come
        // back once with Success and a time from 0 to 999, and the unparsable one once with
        // GeneralFailure and -1.
        requireRawSocket();
        // inet_addr cannot parse "not-an-address"; it is sent anyway so the failure path runs in
        // the same batch.
        const QStringList addresses = loopbackAddresses(count) << QStringLiteral("not-an-address");
        if (otherPingerFirst) {
            const QString fping = QStandardPaths::findExecutable(QStringLiteral("fping"));
            if (fping.isEmpty())
                QSKIP("fping is not installed (scripts/setup installs it)");
            int opened = 0;
            // This first send makes IcmpEcho open its socket before fping starts, so fping's
            // replies reach it; waiting for the callback confirms the socket is up.
            IcmpEcho::instance()->send(inet_addr("127.0.0.1"), 1000, [&](int, int) { ++opened; });
            QTRY_COMPARE(opened, 1);
            // fping gets -c2 (two echoes per address), -q (quiet) and -i 0 (no pause), on the
            // loopback addresses only, as mid(0, count) leaves out the unparsable one.
            QProcess other;
            other.setStandardOutputFile(QProcess::nullDevice());
            other.setStandardErrorFile(QProcess::nullDevice());
            // Its answers fill this process's socket while nothing here reads.
            other.start(fping, QStringList{QStringLiteral("-c2"), QStringLiteral("-q"), QStringLiteral("-i"), QStringLiteral("0")} + addresses.mid(0, count));
            QVERIFY(other.waitForFinished(60000));
        }
        // Keeps every status per address, so a duplicate callback shows up as a second entry
        // instead of being lost.
        QMap<QString, QList<int>> statuses;
        int reported = 0;
        for (const QString& address : addresses) {
            IcmpEcho::instance()->send(inet_addr(address.toLatin1().constData()), 1000, [&, address](int rttMs, int status) {
                statuses[address] << status;
                ++reported;
                if (status == IcmpEcho::Success)
                    QVERIFY(rttMs >= 0 && rttMs < 1000);
                else
                    QCOMPARE(rttMs, -1);
            });
        }
        QCOMPARE(reported, 0); // never from inside send
        // reported also counts duplicates; the per-address lists below tell duplicates from
        // missing replies.
        QTRY_COMPARE_WITH_TIMEOUT(reported, addresses.size(), 30000);
        QCOMPARE(statuses.value(QStringLiteral("not-an-address")), QList<int>{IcmpEcho::GeneralFailure});
        statuses.remove(QStringLiteral("not-an-address"));
        // After the bad address is removed, count distinct keys means no loopback address went
        // unanswered.
        QCOMPARE(statuses.size(), count);
        for (auto it = statuses.cbegin(); it != statuses.cend(); ++it)
            QVERIFY2(it.value() == QList<int>{IcmpEcho::Success}, qPrintable(it.key()));
    }

    // The expected requestFinished order is ascending by recorded value, with ties broken by
    // address, as the sorted (value, address) pairs below encode.
    void batchReportsEachAddressOnce()
    {
        requireRawSocket();
        MultiPing multiPing;
        QCOMPARE(multiPing.objectName(), QStringLiteral("MultiPing"));
        QSignalSpy last(&multiPing, &MultiPing::lastRequestFinished);
        QSignalSpy each(&multiPing, &MultiPing::requestFinished);
        const QStringList addresses = {QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.2"),
                                       QStringLiteral("127.0.0.3"), QStringLiteral("not-an-address")};
        multiPing.sendRequest(addresses);
        QTRY_COMPARE_WITH_TIMEOUT(last.count(), 1, 5000);

        const QStringList results = last.at(0).at(0).toStringList();
        QCOMPARE(results.size(), addresses.size());
        QStringList seen;
        QVector<QPair<uint, QString>> expectedOrder;
        for (const QString& result : results) {
            const uint value = valueOf(result);
            // Loopback mostly answers in 0 ms, which counts as failure.
            QVERIFY2((value > 0 && value < 1000) || value == failed, qPrintable(result));
            seen << addressOf(result);
            expectedOrder.append({value, addressOf(result)});
        }
        std::sort(seen.begin(), seen.end());
        QStringList expected = addresses;
        std::sort(expected.begin(), expected.end());
        QCOMPARE(seen, expected);
        // An unparsable address is reported with the failure value, not dropped.
        QVERIFY(results.contains(QStringLiteral("not-an-address:100000")));

        std::sort(expectedOrder.begin(), expectedOrder.end());
        QCOMPARE(each.count(), addresses.size());
        for (int i = 0; i < each.count(); ++i)
            QCOMPARE(each.at(i).at(0).toString(), expectedOrder.at(i).second);

        // A short wait lets a late or repeated lastRequestFinished arrive before checking that
        // there was only one.
        QTest::qWait(50);
        QCOMPARE(last.count(), 1);
    }

    void emptyListStaysSilent()
    {
        MultiPing multiPing;
        QSignalSpy last(&multiPing, &MultiPing::lastRequestFinished);
        // An empty request must not finish at all, not even with an empty list.
        multiPing.sendRequest(QStringList());
        // Absence can only be observed by waiting a little.
        QVERIFY(!last.wait(100));
    }

    void singleAddressKeepsEarlierResults()
    {
        requireRawSocket();
        MultiPing multiPing;
        QSignalSpy last(&multiPing, &MultiPing::lastRequestFinished);
        multiPing.sendRequest(QStringList{QStringLiteral("127.0.0.1")});
        QTRY_COMPARE_WITH_TIMEOUT(last.count(), 1, 5000);
        multiPing.sendRequest(QStringLiteral("127.0.0.4"));
        QTRY_COMPARE_WITH_TIMEOUT(last.count(), 2, 5000);
        const QStringList results = last.at(1).at(0).toStringList();
        QCOMPARE(results.size(), 2);
        QCOMPARE(addressOf(results.at(0)), QStringLiteral("127.0.0.1"));
        QCOMPARE(addressOf(results.at(1)), QStringLiteral("127.0.0.4"));
    }

    // A large batch must still give 1000 results, 1000 requestFinished signals, 1000 distinct
    // addresses covering every one sent, and a single lastRequestFinished.
    void thousandAddresses()
    {
        requireRawSocket();
        MultiPing multiPing;
        QSignalSpy last(&multiPing, &MultiPing::lastRequestFinished);
        QSignalSpy each(&multiPing, &MultiPing::requestFinished);
        const QStringList addresses = loopbackAddresses(1000);
        multiPing.sendRequest(addresses);
        QTRY_COMPARE_WITH_TIMEOUT(last.count(), 1, 30000);

        const QStringList results = last.at(0).at(0).toStringList();
        QCOMPARE(results.size(), 1000);
        QCOMPARE(each.count(), 1000);
        QSet<QString> seen;
        for (const QString& result : results)
            seen.insert(addressOf(result));
        QCOMPARE(seen.size(), 1000);
        for (const QString& address : addresses)
            QVERIFY2(seen.contains(address), qPrintable(address));
        QTest::qWait(50);
        QCOMPARE(last.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TestMultiPing)
#include "tst_multi_ping.moc"
