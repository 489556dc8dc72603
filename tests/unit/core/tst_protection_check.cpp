// The client's own check of a running tunnel: what it decides from what it found, and how a check
// runs against the local provider's DNS responder and endpoint.
#include "test_environment.h"

#include "local_provider.h"
#include "message_capture.h"

#include "api/network_api.h"
#include "base/deployment.h"
#include "core/protection_check.h"

#include <QSaveFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QtTest>

namespace {

// The server address every judge row puts in the findings; a seen address or an asker's server
// field equal to it counts as the tunnel's, as the verified rows expect.
const QString server = QStringLiteral("10.201.1.2");

// "<address>><server>" per resolver that asked.
QList<DnsAsker> askers(const QStringList& entries)
{
    QList<DnsAsker> result;
    // Each entry splits at its first '>': the part before is the resolver that asked and the rest
    // is its server, so an entry ending in '>' gives no server, as the home resolver rows use.
    for (const QString& entry : entries)
        result.append({entry.section(QLatin1Char('>'), 0, 0), entry.section(QLatin1Char('>'), 1)});
    return result;
}

// "<prefix>/<length> <interface> [tunnel|local]" per route.
QList<Ipv6Route> routes(const QStringList& entries)
{
    QList<Ipv6Route> result;
    // Each entry needs at least two words, since words.at(1) is read unchecked; "tunnel" and
    // "local" count anywhere in the entry. Example: "fd00::2/128 eth0 local" gives destination
    // fd00::2, length 128, interface eth0, local true and tunnel false.
    for (const QString& entry : entries) {
        const QStringList words = entry.split(QLatin1Char(' '));
        Ipv6Route route;
        route.destination = QHostAddress(words.at(0).section(QLatin1Char('/'), 0, 0));
        route.prefixLength = words.at(0).section(QLatin1Char('/'), 1).toInt();
        route.interfaceName = words.at(1);
        route.tunnel = words.contains(QStringLiteral("tunnel"));
        route.local = words.contains(QStringLiteral("local"));
        result.append(route);
    }
    return result;
}

} // namespace

// Every test shares one LocalProvider started in initTestCase and one NetworkApi aimed at it; each
// test builds its own ProtectionCheck, mostly through makeCheck, and init clears the provider's
// faults and the recorded lookups so no test sees another's.
class TestProtectionCheck : public QObject
{
    Q_OBJECT

    TestEnvironment environment;
    // Holds the servers.json handed to the provider; declared before provider, it is destroyed
    // after it, so the file outlives the provider.
    QTemporaryDir folder;
    // Its only server leaves and resolves on loopback, where the tests ask from.
    LocalProvider provider;
    // Made in initTestCase only after the provider has started, since it needs provider.host();
    // checks get it as a raw pointer and are all destroyed within their test, before it.
    std::unique_ptr<NetworkApi> api;
    // Every name a lookup hook was asked for, in order; tests compare it to show that a tunnel's
    // name is looked up exactly once.
    QStringList lookups;

    // Builds a check on the shared api whose first timeout, 20000, matches what the tests give
    // QTRY_COMPARE_WITH_TIMEOUT; the route reader always succeeds and hands back table, and the
    // lookup hook records the name, has the provider's responder asked when answer is true, and
    // reports the lookup finished on a later pass of the event loop.
    std::unique_ptr<ProtectionCheck> makeCheck(bool answer = true, const QList<Ipv6Route>& table = {})
    {
        auto check = std::make_unique<ProtectionCheck>(nullptr, Deployment::protectionCheckZone());
        check->setNetworkApi(api.get());
        check->setTimeouts(20000, 0);
        check->setRouteReader([table](QList<Ipv6Route>* read) {
            *read = table;
            return true;
        });
        // The hook needs the check, but the unique_ptr is moved out on return, so the lambdas
        // capture this raw pointer instead.
        ProtectionCheck* raw = check.get();
        check->setLookup([this, raw, answer](const QString& name) {
            lookups.append(name);
            if (answer)
                provider.askResponder(name);
            // With raw as context Qt drops the queued call if the check is destroyed first; the
            // zero delay makes lookupFinished arrive after the hook has returned, as a real
            // lookup's end would.
            QTimer::singleShot(0, raw, [raw, name] { raw->lookupFinished(name); });
            return -1;
        });
        return check;
    }

private slots:
    // Writes a one-server list, starts the provider with it and aims the api at the provider, once
    // for all tests.
    void initTestCase()
    {
        QVERIFY(folder.isValid());
        QSaveFile servers(folder.filePath(QStringLiteral("servers.json")));
        QVERIFY(servers.open(QIODevice::WriteOnly));
        servers.write("{\"home\": {\"city\": \"Springfield\", \"country\": \"US\", \"name\": \"home\"},"
                      " \"servers\": [{\"name\": \"loop\", \"ip\": \"127.0.0.1\", \"exit\": \"127.0.0.1\","
                      " \"resolver\": \"127.0.0.1\", \"city\": \"Here\", \"country\": \"NL\"}]}");
        // QSaveFile writes to a temporary file and only commit() puts it in place, so the provider
        // is started only with a complete list.
        QVERIFY(servers.commit());
        QVERIFY(provider.start({QStringLiteral("--dns-port"), QStringLiteral("0"), QStringLiteral("--servers"), servers.fileName()}));
        // All three BackendHosts entries are the provider's host, so geo-IP and dns-check requests
        // alike reach it.
        api = std::make_unique<NetworkApi>(nullptr, BackendHosts{provider.host(), provider.host(), provider.host()});
    }

    void init()
    {
        // A response set with setFault in one row of hiddenWhenTheProviderCannotTell would
        // otherwise answer the next test's dns-check too.
        provider.clearFaults();
        lookups.clear();
    }

    // Each row is one set of findings and the verdict judgeProtection must give; a leak is written
    // "<kind> <detail>" with kind as int(leak.kind), and the rows use 0 with the seen address, 1
    // with a resolver and 2 with a route.
    void judge_data()
    {
        QTest::addColumn<QString>("seen");
        QTest::addColumn<bool>("dnsAnswered");
        QTest::addColumn<QStringList>("askedBy");
        QTest::addColumn<bool>("ipv6");
        QTest::addColumn<bool>("routesRead");
        QTest::addColumn<QStringList>("table");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("leaks");

        // One asker whose server field is the tunnel's server, the case every verified row has.
        const QStringList tunnel{QStringLiteral("10.201.1.53>") + server};
        // Routes the rows expect to pass: loopback and a local host route, link-local and
        // multicast prefixes on the physical interface, and the default route through the tunnel;
        // some rows add to this list or replace it.
        const QStringList quiet{"::1/128 lo local", "fe80::/64 eth0", "ff00::/8 eth0", "fd00::2/128 eth0 local", "::/0 tun0 tunnel"};
        // Held as int because the result column is int, compared in judge() with
        // int(verdict.result).
        const int verified = ProtectionVerdict::Verified;
        const int leaking = ProtectionVerdict::Leaking;
        const int unknown = ProtectionVerdict::Unknown;
        QTest::newRow("all through the tunnel") << server << true << tunnel << false << true << quiet << verified << QStringList();
        QTest::newRow("address of home") << "192.0.2.10" << true << tunnel << false << true << quiet << leaking << QStringList{"0 192.0.2.10"};
        // The home resolver comes with no server, and the leak names the resolver's own address.
        QTest::newRow("asked by the home resolver") << server << true << QStringList{"203.0.113.53>"} << false << true << quiet << leaking
                                                    << QStringList{"1 203.0.113.53"};
        QTest::newRow("asked by another server's resolver") << server << true << QStringList{"10.201.2.53>10.201.2.2"} << false << true
                                                            << quiet << leaking << QStringList{"1 10.201.2.53"};
        // Only the resolver outside the tunnel is a leak; the tunnel's own asker beside it adds
        // nothing.
        QTest::newRow("asked from both sides") << server << true << (tunnel + QStringList{"203.0.113.53>"}) << false << true << quiet
                                               << leaking << QStringList{"1 203.0.113.53"};
        QTest::newRow("asked by nobody") << server << true << QStringList() << false << true << quiet << unknown << QStringList();
        // No DNS answer and nothing else wrong gives Unknown; the next row shows that a seen home
        // address still makes it Leaking.
        QTest::newRow("endpoint missing") << server << false << QStringList() << false << true << quiet << unknown << QStringList();
        QTest::newRow("endpoint missing, address of home") << "192.0.2.10" << false << QStringList() << false << true << quiet << leaking
                                                           << QStringList{"0 192.0.2.10"};
        QTest::newRow("no address seen") << "" << true << tunnel << false << true << quiet << unknown << QStringList();
        // Text that does not parse as an address is no leak: the verdict is Unknown.
        QTest::newRow("address unreadable") << "<b>5</b>" << true << tunnel << false << true << quiet << unknown << QStringList();
        // The IPv4-mapped IPv6 form of the server's address still counts as the server.
        QTest::newRow("address of the server, written otherwise") << "::ffff:10.201.1.2" << true << tunnel << false << true << quiet
                                                                   << verified << QStringList();
        // With IPv6 off, a default route on eth0 beside the tunnel is a route leak, detailed as
        // "<prefix>/<length> via <interface>".
        QTest::newRow("IPv6 off, default route beside the tunnel")
            << server << true << tunnel << false << true << (quiet + QStringList{"::/0 eth0"}) << leaking << QStringList{"2 ::/0 via eth0"};
        QTest::newRow("IPv6 off, a global network beside the tunnel")
            << server << true << tunnel << false << true << QStringList{"2001:db8:5::/48 wlan0"} << leaking << QStringList{"2 2001:db8:5::/48 via wlan0"};
        // With IPv6 on the same route is no leak; unreadable routes then leave the verdict
        // Verified, while with IPv6 off they make it Unknown.
        QTest::newRow("IPv6 on, default route beside the tunnel")
            << server << true << tunnel << true << true << QStringList{"::/0 eth0"} << verified << QStringList();
        QTest::newRow("IPv6 off, routes unreadable") << server << true << tunnel << false << false << QStringList() << unknown << QStringList();
        QTest::newRow("IPv6 on, routes unreadable") << server << true << tunnel << true << false << QStringList() << verified << QStringList();
    }

    void judge()
    {
        QFETCH(QString, seen);
        QFETCH(bool, dnsAnswered);
        QFETCH(QStringList, askedBy);
        QFETCH(bool, ipv6);
        QFETCH(bool, routesRead);
        QFETCH(QStringList, table);
        QFETCH(int, result);
        QFETCH(QStringList, leaks);
        ProtectionFindings findings;
        findings.serverAddress = server;
        findings.seenAddress = seen;
        // A failed reply stands for the missing endpoint; valid is then set from the column
        // whatever failed() left in it.
        findings.dns = dnsAnswered ? DnsCheckReply() : DnsCheckReply::failed(QStringLiteral("404"));
        findings.dns.valid = dnsAnswered;
        findings.dns.askers = askers(askedBy);
        findings.ipv6Enabled = ipv6;
        findings.routesRead = routesRead;
        findings.routes = routes(table);
        const ProtectionVerdict verdict = judgeProtection(findings);
        QCOMPARE(int(verdict.result), result);
        QStringList found;
        // Kind and detail in one string let a single QStringList comparison check the leaks and
        // their order.
        for (const ProtectionLeak& leak : verdict.leaks)
            found.append(QStringLiteral("%1 %2").arg(int(leak.kind)).arg(leak.detail));
        QCOMPARE(found, leaks);
        // A part that could not run is named for the log; a leak found needs no other part.
        if (result == ProtectionVerdict::Unknown)
            QVERIFY(!verdict.undecided.isEmpty());
        // Leaking rows are checked neither way: a found leak may come with undecided parts or
        // without.
        if (result == ProtectionVerdict::Verified)
            QVERIFY(verdict.undecided.isEmpty());
    }

    // A server given by name cannot be compared with the addresses seen: nothing alarming.
    void serverByNameIsUndecided()
    {
        ProtectionFindings findings;
        findings.serverAddress = QStringLiteral("nl1.example.net");
        findings.seenAddress = QStringLiteral("192.0.2.10");
        findings.dns.valid = true;
        // In judge() this kind of asker is a leak when the server is an address; here the expected
        // verdict is Unknown all the same.
        findings.dns.askers = askers({QStringLiteral("203.0.113.53>")});
        findings.routesRead = true;
        QCOMPARE(judgeProtection(findings).result, ProtectionVerdict::Unknown);
    }

    // The whole check against the provider: the address its geo IP saw and who asked its zone.
    void wholeCheck_data()
    {
        // The address the check is started with; the provider sees these requests from loopback,
        // so the first row's address matches and server does not.
        QTest::addColumn<QString>("serverAddress");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("text");
        QTest::newRow("through the tunnel") << "127.0.0.1" << int(ProtectionCheck::Verified)
                                            << "Verified: address and DNS through the tunnel";
        // One line per leak, the address before the resolver, both naming loopback as the provider
        // saw it.
        QTest::newRow("around it") << server << int(ProtectionCheck::Leaking)
                                   << "Leak: the provider sees your address as 127.0.0.1, not the server's\n"
                                      "Leak: DNS questions reach the resolver 127.0.0.1 outside the tunnel";
    }

    void wholeCheck()
    {
        QFETCH(QString, serverAddress);
        QFETCH(int, state);
        QFETCH(QString, text);
        // answer is true, so the provider's responder is asked for the name and the dns-check
        // reply can list an asker.
        auto check = makeCheck();
        QSignalSpy changed(check.get(), &ProtectionCheck::changed);
        check->start(serverAddress, false);
        QCOMPARE(check->state(), ProtectionCheck::Checking);
        QCOMPARE(check->text(), QStringLiteral("Checking protection..."));
        const QString name = check->name();
        QVERIFY(name.endsWith(QLatin1Char('.') + Deployment::protectionCheckZone()));
        // awaitsAddress holds until an address comes for the current name.
        QVERIFY(check->awaitsAddress());
        // The test makes the geo-IP request itself, tagged with the check's name.
        api->requestCurrentIpAddressFor(name);
        // dnsReady stands for the end of the DNS switch; the lookup hook runs only after it.
        check->dnsReady();
        QTRY_COMPARE_WITH_TIMEOUT(int(check->state()), state, 20000);
        QCOMPARE(lookups, QStringList{name});
        QCOMPARE(check->text(), text);
        // A leak says what to do, by the kill switch; nothing to do otherwise.
        QCOMPARE(check->remedy(false).isEmpty(), state != ProtectionCheck::Leaking);
        if (state == ProtectionCheck::Leaking) {
            QVERIFY(check->remedy(false).contains(QStringLiteral("kill switch")));
            QVERIFY(!check->remedy(true).contains(QStringLiteral("kill switch")));
        }
        // Once decided the check holds no name, so later answers have nothing to match.
        QVERIFY(check->name().isEmpty());
        // Two changes: entering Checking and reaching the verdict.
        QCOMPARE(changed.count(), 2);
        // A second report of the same tunnel changes nothing.
        check->dnsReady();
        // The wait lets any queued lookup run before the count is read.
        QTest::qWait(50);
        QCOMPARE(lookups.count(), 1);
    }

    // Without the provider's endpoint, or with an answer that says nothing, the check is hidden and
    // says why in the log.
    void hiddenWhenTheProviderCannotTell_data()
    {
        // Each fault is the JSON the provider answers /v3/dns-check with, a status and a body; an
        // empty object leaves the endpoint as it is.
        QTest::addColumn<QJsonObject>("fault");
        QTest::addColumn<bool>("answer");
        QTest::newRow("endpoint missing") << QJsonObject{{"status", 404}, {"body", "{\"success\": false}"}} << true;
        QTest::newRow("garbage") << QJsonObject{{"body", "\x01 not json"}} << true;
        // A body 10 characters over DnsCheckReply::maxBytes.
        QTest::newRow("oversized") << QJsonObject{{"body", QString(DnsCheckReply::maxBytes + 10, QLatin1Char('x'))}} << true;
        // No fault, but with answer false the responder is never asked, so the reply names nobody.
        QTest::newRow("nobody asked") << QJsonObject() << false;
    }

    void hiddenWhenTheProviderCannotTell()
    {
        QFETCH(QJsonObject, fault);
        QFETCH(bool, answer);
        if (!fault.isEmpty())
            provider.setFault(QStringLiteral("/v3/dns-check"), fault);
        // Made before the check, so every message the check logs from its start on is captured.
        MessageCapture capture;
        auto check = makeCheck(answer);
        // Started with loopback, the address the provider sees, so only the DNS part is left to
        // decide.
        check->start(QStringLiteral("127.0.0.1"), false);
        api->requestCurrentIpAddressFor(check->name());
        check->dnsReady();
        QTRY_COMPARE_WITH_TIMEOUT(check->state(), ProtectionCheck::Hidden, 20000);
        QVERIFY(check->text().isEmpty());
        // On failure the message carries every captured line, to show what the check logged
        // instead.
        QVERIFY2(!capture.messages(QtInfoMsg).filter(QStringLiteral("ProtectionCheck: Not shown, the check could not decide: ")).isEmpty(),
                 qPrintable(capture.all().join(QLatin1Char('\n'))));
    }

    // Answers of an earlier check (another tunnel) count for nothing; a new tunnel is asked about
    // a new name.
    void lateAnswersAreIgnored()
    {
        // answer false: the responder is never asked, so no real reply can come for the old name.
        auto check = makeCheck(false);
        check->start(server, false);
        const QString old = check->name();
        // Cancel hides the check; the answers that follow for its old name leave it Hidden.
        check->cancel();
        QCOMPARE(check->state(), ProtectionCheck::Hidden);
        check->onAddressSeen(old, server);
        DnsCheckReply nobody;
        nobody.valid = true;
        check->onDnsCheckFinished(old, nobody);
        QCOMPARE(check->state(), ProtectionCheck::Hidden);

        // The name is asked, and never answered here: the test answers for the provider.
        check->setLookup([this](const QString& name) {
            lookups.append(name);
            return -1;
        });
        // Restarting the same object gives a name other than the cancelled one.
        check->start(server, false);
        const QString current = check->name();
        QVERIFY(current != old);
        check->dnsReady();
        // QTRY because the lookup may run on a later pass of the event loop after dnsReady.
        QTRY_COMPARE(lookups, QStringList{current});
        check->onAddressSeen(old, QStringLiteral("192.0.2.10"));
        check->lookupFinished(old);
        // An address and a finished lookup for the old name count for nothing: the check still
        // waits for its current name's address.
        QVERIFY(check->awaitsAddress());
        DnsCheckReply tunnel;
        tunnel.valid = true;
        tunnel.askers = askers({QStringLiteral("10.201.1.53>") + server});
        check->onDnsCheckFinished(old, tunnel);
        QCOMPARE(check->state(), ProtectionCheck::Checking);
        check->onDnsCheckFinished(current, tunnel);
        check->onAddressSeen(current, QString()); // a failed request: still waiting
        QCOMPARE(check->state(), ProtectionCheck::Checking);
        check->onAddressSeen(current, server);
        // The verdict comes though lookupFinished was never called for the current name.
        QCOMPARE(check->state(), ProtectionCheck::Verified);
    }

    // A check that does not complete in time shows what it found to leak, and nothing else.
    void deadline()
    {
        // With the first timeout at 200 and nothing answering, the first start ends Hidden at that
        // deadline.
        auto check = makeCheck(false);
        check->setTimeouts(200, 0);
        check->start(server, false);
        QTRY_COMPARE(check->state(), ProtectionCheck::Hidden);
        check->start(server, false);
        // A home address for the current name is a leak, but the check stays Checking until the
        // deadline.
        check->onAddressSeen(check->name(), QStringLiteral("192.0.2.10"));
        QCOMPARE(check->state(), ProtectionCheck::Checking);
        QTRY_COMPARE(check->state(), ProtectionCheck::Leaking);
        // The DNS part never answered, so only the address leak is listed.
        QCOMPARE(check->verdict().leaks, (QList<ProtectionLeak>{{ProtectionLeak::Address, QStringLiteral("192.0.2.10")}}));
    }

    // A provider that offers no check (a profile without the flag), or no backend: never shown.
    void notOffered()
    {
        // No zone: the check stays Hidden and makes no name; the second check, never given
        // setNetworkApi, stays Hidden too.
        ProtectionCheck withoutZone(nullptr, QString());
        withoutZone.setNetworkApi(api.get());
        withoutZone.start(server, false);
        QCOMPARE(withoutZone.state(), ProtectionCheck::Hidden);
        QVERIFY(withoutZone.name().isEmpty());
        ProtectionCheck withoutBackend(nullptr, Deployment::protectionCheckZone());
        withoutBackend.start(server, false);
        QCOMPARE(withoutBackend.state(), ProtectionCheck::Hidden);
    }
};

QTEST_GUILESS_MAIN(TestProtectionCheck)
#include "tst_protection_check.moc"
