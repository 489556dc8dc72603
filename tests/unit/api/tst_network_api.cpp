/*
 * Tests NetworkApi against the local provider, whose replies change through a fault rule set on
 * one path for the current test. The tests cover login replies and their error texts, the refusal
 * to inflate compressed replies, geo IP locations with and without tags, the DNS check endpoint,
 * normal, broken, huge and oversized server feeds, WireGuard credentials, tariff plans, stopped
 * requests, request labels, cleaned error texts and the URLs a profile builds. Each helper starts
 * one request, waits up to 30 s for its finishing signal and returns the result, or a marker when
 * nothing came. init clears the faults and builds a fresh NetworkApi before each test.
 */
#include "api/network_api.h"
#include "locations/location.h"
#include "local_provider.h"
#include "message_capture.h"
#include "test_files.h"
#include "test_environment.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QNetworkDatagram>
#include <QUdpSocket>
#include <QtTest>

namespace {

// Builds a fault rule from name and value pairs. A repeated name keeps its last value.
QJsonObject rule(std::initializer_list<QPair<QString, QJsonValue>> members)
{
    QJsonObject object;
    for (const auto& member : members)
        object.insert(member.first, member.second);
    return object;
}

} // namespace

// The process's peak resident memory ("VmHWM").
static qint64 peakMemoryKiB()
{
    // Reads Linux's proc status file. The result is -1 when the file cannot be read or has no
    // VmHWM line.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

class TestNetworkApi : public QObject
{
    Q_OBJECT

    TestEnvironment environment;
    LocalProvider provider;
    std::unique_ptr<NetworkApi> api;

    // All three backend hosts point at the provider.
    BackendHosts hosts() const { return {provider.host(), provider.host(), provider.host()}; }

    QString login(const QString& user, const QString& password)
    {
        QSignalSpy finished(api.get(), &NetworkApi::requestLoginFinished);
        api->api2Login(user, password);
        if (!finished.wait(30000))
            return QStringLiteral("<no reply>");
        return finished.first().first().toString();
    }

    // The geo IP reply's location as texts; a Location is gone once the signal has returned.
    QStringList currentLocation()
    {
        // Stays "<no reply>" when 30 s pass without the signal.
        QStringList texts{QStringLiteral("<no reply>")};
        QEventLoop loop;
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        // A lambda rather than a QSignalSpy, so the Location is copied into texts while the slot
        // still holds it.
        auto connection = connect(api.get(), &NetworkApi::requestCurrentIpAddressFinished, this, [&](const Location& location) {
            texts = QStringList{location.ip(), location.city(), location.countryCode(), location.name()};
            loop.quit();
        });
        api->requestCurrentIpAddress();
        loop.exec();
        // Disconnected because texts is a local: a late reply must not write into it after this
        // returns.
        disconnect(connection);
        return texts;
    }

    Servers fetchServers()
    {
        QSignalSpy finished(api.get(), &NetworkApi::requestServerListFinished);
        api->requestServerList();
        if (!finished.wait(30000))
            return Servers();
        // The spy holds the Servers inside a QVariant; it is taken out by value.
        return finished.first().first().value<Servers>();
    }

    WireGuardAccount credentials(const QString& user, const QString& password)
    {
        QSignalSpy finished(api.get(), &NetworkApi::apiRequestWireGuardAccountFinished);
        api->requestWireGuardAccount(user, password);
        if (!finished.wait(30000))
            return WireGuardAccount();
        return finished.first().first().value<WireGuardAccount>();
    }

    static DnsCheckReply dnsCheck(NetworkApi& api, const QString& name)
    {
        QSignalSpy finished(&api, &NetworkApi::dnsCheckFinished);
        api.requestDnsCheck(name);
        // A reply for a different name counts as no reply.
        if (!finished.wait(30000) || finished.first().at(0).toString() != name)
            return DnsCheckReply::failed(QStringLiteral("<no reply>"));
        return finished.first().at(1).value<DnsCheckReply>();
    }

private slots:
    void initTestCase() { QVERIFY(provider.start()); }

    void init()
    {
        provider.clearFaults();
        api = std::make_unique<NetworkApi>(nullptr, hosts());
    }

    void loginReplies_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QJsonObject>("fault");
        QTest::addColumn<QString>("expected");
        QTest::newRow("accepted") << "alice" << "alice-secret" << QJsonObject() << "";
        // The server's full stop is cut from its message.
        QTest::newRow("refused, full stop cut") << "alice" << "wrong" << QJsonObject() << "Invalid username or password";
        // The user name as the settings keep it and the tunnels send it; the password as typed.
        QTest::newRow("user name with blanks around") << "  alice " << "alice-secret" << QJsonObject() << "";
        // The password goes out as typed, trailing blank included, so the provider refuses it.
        QTest::newRow("password with a blank added") << "alice" << "alice-secret " << QJsonObject() << "Invalid username or password";
        // An empty body, a non-JSON body and a JSON array with status 200 all give "Invalid
        // reply".
        QTest::newRow("empty body") << "alice" << "alice-secret" << rule({{"status", 200}, {"body", ""}}) << "Invalid reply";
        QTest::newRow("not json") << "alice" << "alice-secret" << rule({{"status", 200}, {"body", "<html>oops</html>"}}) << "Invalid reply";
        // With a 503, the message in the JSON body becomes the error instead of the HTTP status
        // text.
        QTest::newRow("server message wins over the error")
            << "alice" << "alice-secret" << rule({{"status", 503}, {"body", "{\"success\": false, \"message\": \"Maintenance.\"}"}}) << "Maintenance";
        QTest::newRow("json of the wrong shape") << "alice" << "alice-secret" << rule({{"status", 200}, {"body", "[1, 2, 3]"}}) << "Invalid reply";
        // A success given as the text "true" still counts as accepted.
        QTest::newRow("success as text") << "alice" << "alice-secret" << rule({{"status", 200}, {"body", "{\"success\": \"true\"}"}}) << "";
        // A refusal with no usable message, including one that is only a full stop, falls back to
        // this text.
        const QString noReason = QStringLiteral("The server refused the request without giving a reason. Try again later.");
        QTest::newRow("refused without a message") << "alice" << "alice-secret" << rule({{"status", 200}, {"body", "{\"success\": false}"}}) << noReason;
        QTest::newRow("refused with an empty message")
            << "alice" << "alice-secret" << rule({{"status", 200}, {"body", "{\"success\": false, \"message\": \"\"}"}}) << noReason;
        QTest::newRow("refused with a full stop") << "alice" << "alice-secret" << rule({{"status", 200}, {"body", "{\"success\": false, \"message\": \".\"}"}}) << noReason;
    }

    void loginReplies()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QJsonObject, fault);
        QFETCH(QString, expected);
        // An empty rule leaves the provider's normal reply in place.
        if (!fault.isEmpty())
            provider.setFault(QStringLiteral("/v3_2/accounts/validate"), fault);
        MessageCapture capture;
        QCOMPARE(login(user, password), expected);
        // Every outcome, accepted or not, logs that the login finished.
        QVERIFY(capture.messages(QtInfoMsg).contains(QStringLiteral("NetworkApi: 'Login' finished")));
    }

    // A hostile server sends 256 KiB that would inflate to 256 MiB: nothing is inflated.
    void compressedReplyIsNotInflated()
    {
        // 1 << 28 zero bytes, 256 MiB before compression.
        provider.setFault(QStringLiteral("/v3_2/accounts/validate"), rule({{"gzip_zeros", 1 << 28}}));
        // VmHWM only rises, so its growth across the login bounds whatever peak the reply caused.
        const qint64 before = peakMemoryKiB();
        QVERIFY(before > 0);
        QCOMPARE(login(QStringLiteral("alice"), QStringLiteral("alice-secret")), QStringLiteral("Invalid reply"));
        const qint64 grown = peakMemoryKiB() - before;
        // The bound is under 64 MiB of growth, a quarter of the inflated size.
        QVERIFY2(grown < 64 * 1024, qPrintable(QStringLiteral("peak memory grew by %1 KiB").arg(grown)));
    }

    void networkErrorOfALoginIsItsText()
    {
        // The provider drops the connection without replying.
        provider.setFault(QStringLiteral("/v3_2/accounts/validate"), rule({{"drop", true}}));
        MessageCapture capture;
        const QString error = login(QStringLiteral("alice"), QStringLiteral("alice-secret"));
        QVERIFY(!error.isEmpty());
        // The error text must not name the provider's host, which is localhost with its port.
        QVERIFY2(!error.contains(provider.host()), qPrintable(error));
    }

    void currentIpAddress()
    {
        // The provider's default geo IP answer for a loopback caller.
        QCOMPARE(currentLocation(), (QStringList{QStringLiteral("127.0.0.1"), QStringLiteral("Springfield"), QStringLiteral("US"), QStringLiteral("home")}));
        // Every answer comes with its request's tag, also when it fails.
        QList<QPair<QString, QString>> answers;
        // currentLocationFor fires for tagged and untagged requests alike; an untagged request
        // arrives with an empty tag.
        const auto connection = connect(api.get(), &NetworkApi::currentLocationFor, this,
                                        [&](const QString& tag, const Location& location) { answers.append({tag, location.ip()}); });
        api->requestCurrentIpAddressFor(QStringLiteral("check-1"));
        // QTRY polls for up to 30 s while events are processed.
        QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 1, 30000);
        QCOMPARE(answers.takeFirst(), qMakePair(QStringLiteral("check-1"), QStringLiteral("127.0.0.1")));
        api->requestCurrentIpAddress();
        QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 1, 30000);
        QCOMPARE(answers.takeFirst(), qMakePair(QString(), QStringLiteral("127.0.0.1")));
        // A 500 still answers with its tag, but with an empty ip.
        provider.setFault(QStringLiteral("/v3/geoip"), rule({{"status", 500}}));
        api->requestCurrentIpAddressFor(QStringLiteral("check-2"));
        QTRY_COMPARE_WITH_TIMEOUT(answers.size(), 1, 30000);
        QCOMPARE(answers.takeFirst(), qMakePair(QStringLiteral("check-2"), QString()));
        disconnect(connection);
    }

    // The provider's responder records who asked its zone for a name, and the endpoint tells; a
    // provider without them, or a reply out of bounds, gives no answer that counts.
    void dnsCheck()
    {
        // A second provider whose DNS responder runs on a free port; the shared provider starts
        // without one.
        LocalProvider checking;
        QVERIFY(checking.start({QStringLiteral("--dns-port"), QStringLiteral("0")}));
        NetworkApi checkApi(nullptr, {checking.host(), checking.host(), checking.host()});
        const QString zone = Deployment::protectionCheckZone();
        QVERIFY(!zone.isEmpty());
        // A name unique to this process under the check zone: "asked-" followed by the process id
        // and a dot, then the zone.
        const QString asked = QStringLiteral("asked-%1.").arg(QCoreApplication::applicationPid()) + zone;
        // The responder records the loopback address as the asker.
        QVERIFY(checking.askResponder(asked));

        DnsCheckReply reply = dnsCheck(checkApi, asked);
        QVERIFY2(reply.valid, qPrintable(reply.error));
        // Exactly one asker: loopback, with an empty second member.
        QCOMPARE(reply.askers, (QList<DnsAsker>{{QStringLiteral("127.0.0.1"), QString()}}));
        // A name nobody asked for gives a valid reply with no askers.
        reply = dnsCheck(checkApi, QStringLiteral("never-asked.") + zone);
        QVERIFY(reply.valid);
        QVERIFY(reply.askers.isEmpty());

        // The shared provider has no responder, so its reply does not count as valid.
        QVERIFY(!dnsCheck(*api, asked).valid);
        // A body one character over DnsCheckReply::maxBytes makes the reply invalid.
        checking.setFault(QStringLiteral("/v3/dns-check"), rule({{"body", QString(DnsCheckReply::maxBytes + 1, QLatin1Char(' '))}}));
        QVERIFY(!dnsCheck(checkApi, asked).valid);
        checking.setFault(QStringLiteral("/v3/dns-check"), rule({{"drop", true}}));
        QVERIFY(!dnsCheck(checkApi, asked).valid);
    }

    void currentIpAddressFailures_data()
    {
        QTest::addColumn<QJsonObject>("fault");
        QTest::addColumn<QStringList>("expected");
        // Every failure leaves all four texts empty.
        QTest::newRow("dropped") << rule({{"drop", true}}) << QStringList{"", "", "", ""};
        QTest::newRow("server error") << rule({{"status", 500}}) << QStringList{"", "", "", ""};
        QTest::newRow("garbage") << rule({{"body", "\x01\x02 not json"}}) << QStringList{"", "", "", ""};
        // Only the numeric ip becomes text ("5"); an array, an object and null each give an empty
        // text.
        QTest::newRow("numbers for texts") << rule({{"body", "{\"data\": {\"ip\": 5, \"city\": [1], \"iso_code\": {}, \"name\": null}}"}})
                                           << QStringList{"5", "", "", ""};
        // data must be an object; a list gives nothing.
        QTest::newRow("data is a list") << rule({{"body", "{\"data\": [\"ip\"]}"}}) << QStringList{"", "", "", ""};
    }

    void currentIpAddressFailures()
    {
        QFETCH(QJsonObject, fault);
        QFETCH(QStringList, expected);
        provider.setFault(QStringLiteral("/v3/geoip"), fault);
        MessageCapture capture;
        QCOMPARE(currentLocation(), expected);
        // No logged message may name the host, which is localhost here.
        for (const QString& message : capture.all())
            QVERIFY2(!message.contains(QStringLiteral("localhost")), qPrintable(message));
    }

    // A profile may write a host in any case; the replies (named by Qt in lower case) still find
    // their requests.
    void hostsInAnyCaseMatchTheirReplies()
    {
        // The host in upper case; replies come back named in lower case and must still be matched
        // to their requests.
        const QString host = provider.host().toUpper();
        api = std::make_unique<NetworkApi>(nullptr, BackendHosts{host, host, host});
        QCOMPARE(login(QStringLiteral("alice"), QStringLiteral("alice-secret")), QString());
        // The provider's default feed has four servers.
        QCOMPARE(fetchServers().count(), 4);
        QVERIFY(!currentLocation().first().isEmpty());
    }

    void slowReplyIsCancelledByTheTimer()
    {
        QCOMPARE(NetworkApi::replyTimeoutMs, 20000);
        // Lowered to 300 ms so the delayed geo IP reply runs past it.
        api->setReplyTimeout(300);
        provider.setFault(QStringLiteral("/v3/geoip"), rule({{"delay", 5}}));
        MessageCapture capture;
        QCOMPARE(currentLocation(), (QStringList{QString(), QString(), QString(), QString()}));
        // The timer logs the cancelled URL as the host's lower-case form written by the provider.
        QVERIFY(capture.messages(QtInfoMsg).contains(QStringLiteral("ReplyTimeout: Request 'https://%1/v3/geoip', cancelled by timer").arg(provider.host())));
        const QStringList warnings = capture.messages(QtWarningMsg);
        // Exactly one warning: the cancelled reply reported with error code 5.
        QVERIFY2(warnings.count() == 1, qPrintable(warnings.join(QLatin1Char('\n'))));
        QVERIFY2(warnings.first().startsWith(QStringLiteral("NetworkApi: 'GEO IP', error: Operation canceled (code: 5)")), qPrintable(warnings.first()));
    }

    void serverList()
    {
        MessageCapture capture;
        const Servers servers = fetchServers();
        QCOMPARE(servers.count(), 4);
        // The feed's first server is in CH.
        QCOMPARE(servers.first().countryCode, QStringLiteral("CH"));
        // lastServers keeps the list from the latest fetch.
        QCOMPARE(api->lastServers(), servers);
        // The log counts servers and distinct countries: four of each here.
        QVERIFY(capture.messages(QtInfoMsg).contains(QStringLiteral("NetworkApi: Request 'Serverlist', 4 servers in 4 countries")));
    }

    void serverListFailures_data()
    {
        QTest::addColumn<QJsonObject>("fault");
        // A dropped connection, a 404, an unparseable body and an empty body each give an empty
        // list.
        QTest::newRow("dropped") << rule({{"drop", true}});
        QTest::newRow("not found") << rule({{"status", 404}});
        QTest::newRow("garbage") << rule({{"body", "\xff\xfe<<<>>> garbage"}});
        QTest::newRow("empty") << rule({{"body", ""}});
    }

    void serverListFailures()
    {
        QFETCH(QJsonObject, fault);
        provider.setFault(QStringLiteral("/feeds/serverinfo.xml"), fault);
        MessageCapture capture;
        QCOMPARE(fetchServers().count(), 0);
        for (const QString& message : capture.all())
            QVERIFY2(!message.contains(QStringLiteral("localhost")), qPrintable(message));
    }

    void enormousFeed()
    {
        QTemporaryFile file;
        QVERIFY(file.open());
        // A 100000-server feed served from a file. Each server has its own name, and the ip's last
        // two parts follow i: i = 300 gives 10.9.1.44.
        file.write("<?xml version=\"1.0\"?><serverList>");
        for (int i = 0; i < 100000; ++i)
            file.write(QStringLiteral("<server visible=\"1\" cpu=\"1.5\" capacity=\"9\" ip=\"10.9.%1.%2\" name=\"n%3\" city=\"C\" country=\"de\"/>")
                           .arg(i / 256 % 256).arg(i % 256).arg(i).toUtf8());
        file.write("</serverList>");
        file.close();
        provider.setFault(QStringLiteral("/feeds/serverinfo.xml"), rule({{"body_file", file.fileName()}}));
        MessageCapture capture;
        // All 100000 servers come back.
        QCOMPARE(fetchServers().count(), 100000);
    }

    // Past the limit the reply is cut off instead of being held whole; the next request works.
    void feedPastTheSizeLimit()
    {
        QTemporaryFile file;
        QVERIFY(file.open());
        // writeOversizedFeed makes the feed strictly larger than NetworkApi::maxReplyBytes.
        QVERIFY(writeOversizedFeed(file, NetworkApi::maxReplyBytes));
        file.close();
        provider.setFault(QStringLiteral("/feeds/serverinfo.xml"), rule({{"body_file", file.fileName()}}));
        MessageCapture capture;
        QCOMPARE(fetchServers().count(), 0);
        // Cut off while it comes in, or refused when it came in whole at once.
        QVERIFY2(!capture.messages(QtWarningMsg).filter(QRegularExpression(QStringLiteral("^ReplySizeLimit: Request .* cancelled, the reply is larger than|^NetworkApi: 'Serverlist', error: The reply is larger than"))).isEmpty(),
                 qPrintable(capture.all().join(QLatin1Char('\n'))));
        provider.clearFaults();
        // Without the fault, the four-server default feed loads again.
        QCOMPARE(fetchServers().count(), 4);
    }

    void wireGuardCredentials()
    {
        const WireGuardAccount alice = credentials(QStringLiteral("alice"), QStringLiteral("alice-secret"));
        QVERIFY(alice.isValid());
        QCOMPARE(alice.id, quint64(1001));
        QCOMPARE(alice.username, QStringLiteral("alice"));
        QCOMPARE(alice.keys().ip, QStringLiteral("10.66.0.2"));
        QCOMPARE(alice.keys().serverPublicKey, Deployment::wireGuardServerPublicKey());

        // carol's request gives no valid account.
        QVERIFY(!credentials(QStringLiteral("carol"), QStringLiteral("carol-secret")).isValid());
        MessageCapture capture;
        const WireGuardAccount refused = credentials(QStringLiteral("alice"), QStringLiteral("wrong"));
        QVERIFY(!refused.isValid());
        // A refused request leaves the user name empty.
        QCOMPARE(refused.username, QString());
    }

    void tariffPlansFromTheProductsReply()
    {
        // Fetches the products reply with a separate manager and then hands the finished reply to
        // NetworkApi's onFinished, so only the parsing is under test.
        QNetworkAccessManager manager;
        QNetworkRequest request{QUrl(api->apiUrl(QStringLiteral("products")))};
        request.setSslConfiguration(Deployment::backendSslConfiguration());
        QNetworkReply* reply = manager.get(request);
        QSignalSpy done(reply, &QNetworkReply::finished);
        QVERIFY(done.wait(30000));
        QSignalSpy names(api.get(), &NetworkApi::requestTariffPlansItemsFinished);
        // The call is made by name and runs directly, so the signal has already fired by the time
        // it returns.
        QVERIFY(QMetaObject::invokeMethod(api.get(), "onFinished", Q_ARG(QNetworkReply*, reply)));
        QCOMPARE(names.count(), 1);
        QCOMPARE(names.first().first().toStringList(), (QStringList{QStringLiteral("Monthly"), QStringLiteral("Yearly")}));
        QCOMPARE(api->priceByTariffName(QStringLiteral("Yearly")), QStringLiteral("$59.99"));
        QCOMPARE(api->tariffIdByTariffName(QStringLiteral("Monthly")), 1);
        // A name with no plan gives id 0.
        QCOMPARE(api->tariffIdByTariffName(QStringLiteral("Legacy")), 0);

        // A new plans request clears what was parsed: the signal fires during the call with no
        // names, and prices are forgotten.
        api->api2RequestTariffPlans();
        QCOMPARE(names.count(), 2);
        QCOMPARE(names.last().first().toStringList(), QStringList());
        QCOMPARE(api->priceByTariffName(QStringLiteral("Yearly")), QString());
    }

    void stoppedApiSendsOnlyLogins()
    {
        // Even with doRequests called after stopRequests, the server list, geo IP and WireGuard
        // requests create no QNetworkAccessManager child.
        api->stopRequests();
        api->doRequests();
        api->requestServerList();
        api->requestCurrentIpAddress();
        api->requestWireGuardAccount(QStringLiteral("alice"), QStringLiteral("alice-secret"));
        QCOMPARE(api->findChildren<QNetworkAccessManager*>().count(), 0);
        // A login still goes out and succeeds.
        QCOMPARE(login(QStringLiteral("alice"), QStringLiteral("alice-secret")), QString());
        // Managers go with their replies.
        QTRY_COMPARE(api->findChildren<QNetworkAccessManager*>().count(), 0);
    }

    void labels_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("label");
        QTest::newRow("geo ip") << "/v3/geoip" << "GEO IP";
        QTest::newRow("feed") << "/feeds/serverinfo.xml" << "Serverlist";
        QTest::newRow("feedback") << "/api/feedback" << "Feedback";
        QTest::newRow("account") << "/v3_1/accounts/x" << "Account";
        QTest::newRow("private accounts") << "/v3_1/private/accounts/alice" << "Accounts";
        QTest::newRow("login") << "/v3_2/accounts/validate" << "Login";
        QTest::newRow("products") << "/v3_2/products" << "Tariff plans";
        // The query string does not change the label.
        QTest::newRow("dns check") << "/v3/dns-check?name=x" << "DNS check";
        // A path with no known label shows as "***".
        QTest::newRow("other") << "/v3_2/users" << "***";
    }

    void labels()
    {
        QFETCH(QString, path);
        QFETCH(QString, label);
        QCOMPARE(api->requestLabel(QStringLiteral("https://") + provider.host() + path), label);
    }

    void cleanedErrorTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cleaned");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("login url") << "Error transferring https://api.velmora.test/v3_2/accounts/validate - server replied: Bad Gateway"
                                   << "Error transferring API LOGIN URL - server replied: Bad Gateway";
        QTest::newRow("data host") << "Host data.velmora.test not found" << "Host not found";
        QTest::newRow("all schemes") << "http://x and https://y" << "x and y";
    }

    void cleanedErrorTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, cleaned);
        // Built with the profile's hosts, the ones these texts name.
        QCOMPARE(NetworkApi(nullptr, BackendHosts::fromProfile()).cleanedErrorText(text), cleaned);
    }

    void urls()
    {
        // Without hosts, NetworkApi takes them from the profile. Login and products go to one
        // host, feedback to a second, and geo IP, the feed, private accounts and the DNS check to
        // a third.
        NetworkApi profile(nullptr);
        QCOMPARE(profile.loginUrl(), QStringLiteral("https://api.velmora.test/v3_2/accounts/validate"));
        QCOMPARE(profile.apiUrl(QStringLiteral("products")), QStringLiteral("https://api.velmora.test/v3_2/products"));
        QCOMPARE(profile.apiUrl(QStringLiteral("feedback")), QStringLiteral("https://support.velmora.test/api/feedback"));
        QCOMPARE(profile.geoIpUrl(), QStringLiteral("https://data.velmora.test/v3/geoip"));
        QCOMPARE(profile.serverListUrl(), QStringLiteral("https://data.velmora.test/feeds/serverinfo.xml"));
        // An empty user gives the collection URL, without a trailing slash.
        QCOMPARE(profile.privateAccountsUrl(QString()), QStringLiteral("https://data.velmora.test/v3_1/private/accounts"));
        QCOMPARE(profile.privateAccountsUrl(QStringLiteral("bob")), QStringLiteral("https://data.velmora.test/v3_1/private/accounts/bob"));
        QCOMPARE(profile.dnsCheckUrl(QStringLiteral("a1.dnscheck.velmora.test")), QStringLiteral("https://data.velmora.test/v3/dns-check?name=a1.dnscheck.velmora.test"));
        // successMessage accepts an empty text and "success", but not "Success".
        QVERIFY(profile.successMessage(QString()));
        QVERIFY(profile.successMessage(QStringLiteral("success")));
        QVERIFY(!profile.successMessage(QStringLiteral("Success")));
    }
};

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestNetworkApi)
#include "tst_network_api.moc"
