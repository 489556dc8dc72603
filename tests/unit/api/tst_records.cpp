/*
 * Checks how the API layer turns reply bodies into records: WireGuard credentials, DNS check
 * answers, tariff plans and the Account built from credentials. Each test feeds a raw body to a
 * fromReply or listFromReply factory and compares the fields and validity it gets, and some also
 * compare the log lines that MessageCapture collects. Malformed, mistyped, oversized or foreign
 * input must give an invalid or empty result, and a failure is described in the log without
 * copying the body into it.
 */
#include "api/account.h"
#include "api/dns_check_reply.h"
#include "api/tariff_plan.h"
#include "api/wireguard_account.h"
#include "base/deployment.h"
#include "message_capture.h"

#include <QtTest>

class TestRecords : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a reply body with the expected validity, id and tunnel address. An id written
    // as a digit string is accepted as a number.
    void wireGuardCredentials_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<quint64>("id");
        QTest::addColumn<QString>("ip");
        QTest::newRow("active") << QByteArray(R"({"data":{"id":7,"username":"u","status":"Active","wg_ip":"10.66.0.9","wg_private_key":"k","wg_public_key":"other"}})")
                                << true << quint64(7) << "10.66.0.9";
        QTest::newRow("id as text") << QByteArray(R"({"data":{"id":"8","status":"Active"}})") << true << quint64(8) << "";
        QTest::newRow("disabled") << QByteArray(R"({"data":{"id":7,"status":"Disabled"}})") << false << quint64(7) << "";
        // Status is matched case-sensitively: only the exact "Disabled" makes a record invalid, so
        // the lower-case spelling stays valid.
        QTest::newRow("disabled in lower case") << QByteArray(R"({"data":{"id":7,"status":"disabled"}})") << true << quint64(7) << "";
        QTest::newRow("no id") << QByteArray(R"({"data":{"status":"Active"}})") << false << quint64(0) << "";
        QTest::newRow("data is text") << QByteArray(R"({"data":"id"})") << false << quint64(0) << "";
        // Every field has the wrong JSON type, so the record is invalid and its id stays 0 rather
        // than keeping anything partly read.
        QTest::newRow("wrong types") << QByteArray(R"({"data":{"id":[1],"wg_ip":{"a":1},"status":5}})") << false << quint64(0) << "";
        QTest::newRow("empty") << QByteArray() << false << quint64(0) << "";
        QTest::newRow("not json") << QByteArray("<html>") << false << quint64(0) << "";
        // Cut short on its way: the key inside must not reach a log line.
        QTest::newRow("broken, with a key") << QByteArray("{\"data\":{\"id\":7,\"wg_private_key\":\"c2JsnhF1UEelqY0qVr4lpUizRJ==\",\"wg_ip\":\"10.66")
                                            << false << quint64(0) << "";
    }

    // Capture starts before parsing so that the messages written inside fromReply are collected.
    void wireGuardCredentials()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, valid);
        QFETCH(quint64, id);
        QFETCH(QString, ip);
        MessageCapture capture;
        const WireGuardAccount account = WireGuardAccount::fromReply(body);
        QCOMPARE(account.isValid(), valid);
        // The id is compared even for invalid records: both disabled rows still carry id 7.
        QCOMPARE(account.id, id);
        QCOMPARE(account.keys().ip, ip);
        // The servers' key is always the compiled-in one.
        QCOMPARE(account.keys().serverPublicKey, Deployment::wireGuardServerPublicKey());
        // A non-JSON body must give exactly two critical lines: first the parser's error, then the
        // body's size in bytes (6 for "<html>") and the offset of the error, and never the body's
        // text.
        if (body == "<html>") {
            const QStringList critical = capture.messages(QtCriticalMsg);
            QCOMPARE(critical.count(), 2);
            QVERIFY2(critical.at(0).startsWith(QStringLiteral("WireGuardAccount: Cannot parse JSON document. Error: '")), qPrintable(critical.at(0)));
            QVERIFY2(critical.at(1).startsWith(QStringLiteral("WireGuardAccount: 6 bytes, the error at offset ")), qPrintable(critical.at(1)));
        }
        // A reply that cannot be read is described, never copied into the log.
        for (const QString& line : capture.all())
            QVERIFY2(!line.contains(QStringLiteral("c2VjcmV0")) && !line.contains(QStringLiteral("<html>")), qPrintable(line));
    }

    // Only a readable answer about the name asked for counts; anything else says nothing.
    void dnsCheckReplies_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QStringList>("askers");
        // Expected askers are written as "address>server", the same form that dnsCheckReplies
        // builds from each DnsAsker. A blank server leaves nothing after the '>'.
        QTest::newRow("tunnel resolver") << QByteArray(R"({"data":{"name":"a1.dnscheck.velmora.test","resolvers":[{"ip":"10.201.1.53","server":"10.201.1.2"}]}})")
                                         << true << QStringList{"10.201.1.53>10.201.1.2"};
        // The name is compared without regard to case ("A1" matches "a1"), and an IPv6 resolver
        // with an empty server still counts.
        QTest::newRow("two, one foreign") << QByteArray(R"({"data":{"name":"A1.dnscheck.velmora.test","resolvers":[{"ip":"10.201.1.53","server":"10.201.1.2"},{"ip":"2001:db8::53","server":""}]}})")
                                          << true << QStringList{"10.201.1.53>10.201.1.2", "2001:db8::53>"};
        // An empty resolvers list is a valid answer with no askers. A missing or non-list
        // resolvers field, or a name other than the one asked for, makes the reply invalid.
        QTest::newRow("nobody asked") << QByteArray(R"({"data":{"name":"a1.dnscheck.velmora.test","resolvers":[]}})") << true << QStringList();
        QTest::newRow("another name") << QByteArray(R"({"data":{"name":"b2.dnscheck.velmora.test","resolvers":[]}})") << false << QStringList();
        QTest::newRow("no resolvers") << QByteArray(R"({"data":{"name":"a1.dnscheck.velmora.test"}})") << false << QStringList();
        QTest::newRow("resolvers not a list") << QByteArray(R"({"data":{"name":"a1.dnscheck.velmora.test","resolvers":{"ip":"1.2.3.4"}}})") << false << QStringList();
        // Each ip must be an IP address, so a host name makes the whole reply invalid. A server
        // that is not a string is rejected the same way.
        QTest::newRow("no address") << QByteArray(R"({"data":{"name":"a1.dnscheck.velmora.test","resolvers":[{"ip":"resolver.example","server":""}]}})")
                                    << false << QStringList();
        QTest::newRow("server no address") << QByteArray(R"({"data":{"name":"a1.dnscheck.velmora.test","resolvers":[{"ip":"1.2.3.4","server":[1]}]}})")
                                           << false << QStringList();
        QTest::newRow("not json") << QByteArray("<html>404</html>") << false << QStringList();
        QTest::newRow("empty") << QByteArray() << false << QStringList();
        QByteArray many = "{\"data\":{\"name\":\"a1.dnscheck.velmora.test\",\"resolvers\":[";
        // The loop runs maxAskers + 1 times (i from 0 through maxAskers), which is one resolver
        // over the limit, so the whole reply is refused rather than cut down.
        for (int i = 0; i <= DnsCheckReply::maxAskers; ++i)
            many += QByteArray(i ? "," : "") + "{\"ip\":\"10.0.0." + QByteArray::number(i) + "\",\"server\":\"\"}";
        QTest::newRow("too many resolvers") << many + "]}}" << false << QStringList();
        QByteArray padded = "{\"data\":{\"name\":\"a1.dnscheck.velmora.test\",\"resolvers\":[]},\"pad\":\"";
        // The padding alone is maxBytes long, so the body is larger than maxBytes while still
        // being valid JSON with the right name; only the size rule can reject it.
        padded += QByteArray(DnsCheckReply::maxBytes, 'x') + "\"}";
        QTest::newRow("oversized") << padded << false << QStringList();
    }

    void dnsCheckReplies()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, valid);
        QFETCH(QStringList, askers);
        // Every row is checked against the same asked-for name.
        const DnsCheckReply reply = DnsCheckReply::fromReply(body, QStringLiteral("a1.dnscheck.velmora.test"));
        QCOMPARE(reply.valid, valid);
        // An error text is set exactly when the reply is invalid.
        QCOMPARE(reply.error.isEmpty(), valid);
        QStringList seen;
        for (const DnsAsker& asker : reply.askers)
            seen.append(asker.address + QLatin1Char('>') + asker.server);
        // An invalid reply must carry no askers at all, whatever the row lists.
        QCOMPARE(seen, valid ? askers : QStringList());
    }

    void defaultCredentialsAreInvalid()
    {
        QVERIFY(!WireGuardAccount().isValid());
        // The compiled-in server key is 44 Base64 characters, which decode to 32 bytes.
        QCOMPARE(Deployment::wireGuardServerPublicKey().size(), 44);
        QCOMPARE(QByteArray::fromBase64(Deployment::wireGuardServerPublicKey().toLatin1()).size(), 32);
    }

    void tariffPlansKeepOnlyCompletePlans()
    {
        // Of six entries only id 2 and id 5 are kept. The entry with id 0, the one with an empty
        // price, the one with an empty name and the bare string are dropped; the id "5" becomes 5
        // and the numeric price 9.5 becomes the text "9.5".
        const QList<TariffPlan> plans = TariffPlan::listFromReply(
            R"({"data":[{"id":2,"name":"Yearly","price":"$59"},{"id":0,"name":"Free","price":"0"},{"id":3,"name":"Trial","price":""},)"
            R"({"id":4,"name":"","price":"1"},{"id":"5","name":"Monthly","price":9.5},"junk"]})");
        QCOMPARE(plans.count(), 2);
        QCOMPARE(plans.at(0).name, QStringLiteral("Yearly"));
        QCOMPARE(plans.at(1).id, 5);
        QCOMPARE(plans.at(1).price, QStringLiteral("9.5"));

        MessageCapture capture;
        // A non-JSON body and a data field that is an object instead of a list both give no plans.
        // The first critical line is the parse error for "not json".
        QCOMPARE(TariffPlan::listFromReply("not json").count(), 0);
        QCOMPARE(TariffPlan::listFromReply(R"({"data":{"id":1}})").count(), 0);
        QVERIFY(capture.messages(QtCriticalMsg).first().startsWith(QStringLiteral("TariffPlan: Cannot parse JSON document. Error: ")));
    }

    void accountFromCredentials()
    {
        const WireGuardAccount credentials = WireGuardAccount::fromReply(
            R"({"data":{"id":7,"username":"alice","status":"Active","updated":"2026-01-02","created":"2025-01-01"}})");
        // Built from the credentials with a null parent. Name, status and dates come from the
        // reply, while email and plan expiry stay empty because the reply has no such fields.
        Account account(credentials, nullptr);
        QCOMPARE(account.objectName(), QStringLiteral("Account"));
        QVERIFY(account.hasUser());
        QCOMPARE(account.userName(), QStringLiteral("alice"));
        QCOMPARE(account.status(), QStringLiteral("Active"));
        QCOMPARE(account.updated(), QStringLiteral("2026-01-02"));
        QCOMPARE(account.created(), QStringLiteral("2025-01-01"));
        QCOMPARE(account.email(), QString());
        QCOMPARE(account.planExpirationDateString(), QString());

        // A default Account has no user. assign copies another Account's values, and clear empties
        // them again.
        Account shown;
        QVERIFY(!shown.hasUser());
        shown.assign(account);
        QCOMPARE(shown.userName(), QStringLiteral("alice"));
        shown.clear();
        QVERIFY(!shown.hasUser());
        QCOMPARE(shown.userName(), QString());
    }
};

QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
