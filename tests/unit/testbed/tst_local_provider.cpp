/*
 * Exercises LocalProvider, a local HTTPS backend, over real TLS through QNetworkAccessManager. It
 * covers credential validation, plain GET endpoints, the XML server feed, exit addresses per
 * server, account lookup, feedback uploads, injected faults, and a UDP DNS responder with its
 * check endpoint. The provider started in initTestCase serves most slots, while customServers and
 * dnsResponder start their own with extra options. Requests made through request or get carry the
 * CA loaded from the deployment folder. wait turns each reply into an Answer and schedules the
 * reply for deletion. cleanup clears the fault rules after every slot, so one slot's rule never
 * reaches the next.
 */
#include "local_provider.h"

#include <QDir>
#include <QFile>
#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QNetworkDatagram>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// A snapshot of a finished reply. The defaults (unknown error, status 0, no type, empty body)
// remain when the reply did not finish in time.
struct Answer
{
    QNetworkReply::NetworkError error = QNetworkReply::UnknownNetworkError;
    int status = 0;
    QByteArray contentType;
    QByteArray body;
};

QJsonDocument json(const QByteArray& text)
{
    // Text that does not parse gives a null document, and two null documents compare equal, which
    // is why get checks its expected text first.
    return QJsonDocument::fromJson(text);
}

// The local profile's set(NAME "value") lines: the provider reads the same file.
QHash<QString, QString> localProfile()
{
    // The file path comes from a compile-time macro. A missing file gives an empty hash, which
    // initTestCase catches through its token check.
    QFile file(QStringLiteral(VELMORA_SOURCE_DIR "/deployment/local/profile.cmake"));
    QHash<QString, QString> values;
    if (!file.open(QIODevice::ReadOnly))
        return values;
    // Only set lines whose value is quoted and contains no quote are read. A later line with the
    // same name replaces an earlier one.
    const QRegularExpression line(QStringLiteral("^\\s*set\\((\\w+)\\s+\"([^\"]*)\"\\)"), QRegularExpression::MultilineOption);
    auto matches = line.globalMatch(QString::fromUtf8(file.readAll()));
    while (matches.hasNext()) {
        const auto match = matches.next();
        values.insert(match.captured(1), match.captured(2));
    }
    return values;
}

// One question as a resolver sends it: id 0xbeef, recursion desired.
QByteArray dnsQuery(const QString& name, quint16 type)
{
    // A fixed 12-byte header built from hex, the same for every query.
    QByteArray query = QByteArray::fromHex("beef01000001000000000000");
    // Each label is written as its length byte followed by its Latin-1 text, so a.b gives 1, a, 1,
    // b.
    for (const QString& label : name.split(QLatin1Char('.')))
        query += char(label.size()) + label.toLatin1();
    // A zero byte ends the name. The type follows in two bytes, high byte first, so 28 gives 0
    // then 28, and then comes a fixed two-byte trailer.
    return query + '\0' + char(type >> 8) + char(type & 0xff) + QByteArray::fromHex("0001");
}

// The answer to what the socket sent last, empty when none came.
QByteArray dnsAnswer(QUdpSocket& socket, int timeoutMs = 3000)
{
    // A datagram that is already queued is used without waiting. Only one datagram is read per
    // call, so the replies are taken in the order they came.
    if (!socket.hasPendingDatagrams() && !socket.waitForReadyRead(timeoutMs))
        return QByteArray();
    return socket.receiveDatagram().data();
}

// The body expected with every 401 in these tests.
const QByteArray unauthorized = R"({"success": false, "message": "Unauthorized."})";

} // namespace

class TestLocalProvider : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void validate_data();
    void validate();
    void get_data();
    void get();
    void feed();
    void customServers();
    void account_data();
    void account();
    void feedback();
    void faultOverridesOnlyItsPath();
    void faultDrop();
    void faultDelay();
    void malformedFaultsIgnored_data();
    void malformedFaultsIgnored();
    void dnsResponder();

private:
    QNetworkRequest request(const QString& path) const;
    QNetworkReply* get(const QString& path, const QByteArray& authorization = {});
    static Answer wait(QNetworkReply* reply);

    LocalProvider provider;
    QNetworkAccessManager manager;
    QSslConfiguration tls;
    QHash<QString, QString> profile;
};

void TestLocalProvider::initTestCase()
{
    profile = localProfile();
    // Fails early if the profile cannot be read or lacks the main token, since most rows are built
    // from it.
    QVERIFY(!profile.value(QStringLiteral("VELMORA_MAIN_API_TOKEN")).isEmpty());
    tls = QSslConfiguration::defaultConfiguration();
    // The certificate is verified for real, against the CA the client trusts.
    QVERIFY(tls.addCaCertificates(QStringLiteral(VELMORA_SOURCE_DIR "/deployment/local/backend-ca.pem")));
    // Every slot but customServers and dnsResponder sends its requests to this provider.
    QVERIFY(provider.start());
}

void TestLocalProvider::cleanup()
{
    provider.clearFaults();
}

QNetworkRequest TestLocalProvider::request(const QString& path) const
{
    // host() gives the host and port. The TLS settings with the added CA go on each request,
    // leaving the manager's defaults as they are.
    QNetworkRequest request(QUrl(QStringLiteral("https://") + provider.host() + path));
    request.setSslConfiguration(tls);
    return request;
}

QNetworkReply* TestLocalProvider::get(const QString& path, const QByteArray& authorization)
{
    QNetworkRequest r = request(path);
    // An empty value leaves the header out altogether instead of sending it empty.
    if (!authorization.isEmpty())
        r.setRawHeader("Authorization", authorization);
    return manager.get(r);
}

Answer TestLocalProvider::wait(QNetworkReply* reply)
{
    // The spy is connected before isFinished is checked, so a finish between the two cannot be
    // missed. The wait is capped at 30 seconds.
    QSignalSpy finished(reply, &QNetworkReply::finished);
    if (!reply->isFinished())
        finished.wait(30000);
    Answer answer;
    // Fields are read only from a finished reply. A reply that timed out keeps the defaults and is
    // still scheduled for deletion.
    if (reply->isFinished()) {
        answer.error = reply->error();
        answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        answer.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
        answer.body = reply->readAll();
    }
    reply->deleteLater();
    return answer;
}

void TestLocalProvider::validate_data()
{
    QTest::addColumn<QByteArray>("authorization");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("expected");

    // Both tokens are read from the profile, so the rows follow whatever the deployment defines.
    const QByteArray bearer = "Bearer " + profile.value(QStringLiteral("VELMORA_MAIN_API_TOKEN")).toUtf8();
    const QByteArray whiteLabel = "Bearer " + profile.value(QStringLiteral("VELMORA_WHITE_LABEL_TOKEN")).toUtf8();
    const QByteArray jsonType = "application/json";
    const QByteArray ok = R"({"success": true, "message": "success"})";
    const QByteArray invalid = R"({"success": false, "message": "Invalid username or password."})";
    const QByteArray malformed = R"({"success": false, "message": "Malformed request."})";
    const QByteArray alice = R"({"username": "alice", "password": "alice-secret"})";

    // Only the main token is accepted here, and the white-label token gets 401. Known paths with
    // wrong credentials still get 200 with success false. A body that is not an object of string
    // fields, or a content type other than JSON, gets 400; a charset parameter on JSON is allowed.
    QTest::newRow("good") << bearer << jsonType << alice << 200 << ok;
    QTest::newRow("charset parameter") << bearer << QByteArray("application/json; charset=utf-8") << alice << 200 << ok;
    QTest::newRow("wrong password") << bearer << jsonType << QByteArray(R"({"username": "alice", "password": "bob-secret"})") << 200
                                    << invalid;
    QTest::newRow("unknown user") << bearer << jsonType << QByteArray(R"({"username": "mallory", "password": "x"})") << 200 << invalid;
    QTest::newRow("disabled user") << bearer << jsonType << QByteArray(R"({"username": "carol", "password": "carol-secret"})") << 200
                                   << invalid;
    QTest::newRow("no bearer") << QByteArray() << jsonType << alice << 401 << unauthorized;
    QTest::newRow("white-label bearer") << whiteLabel << jsonType << alice << 401 << unauthorized;
    QTest::newRow("not JSON") << bearer << jsonType << QByteArray("username=alice&password=alice-secret") << 400 << malformed;
    QTest::newRow("array") << bearer << jsonType << QByteArray(R"(["alice", "alice-secret"])") << 400 << malformed;
    QTest::newRow("number password") << bearer << jsonType << QByteArray(R"({"username": "alice", "password": 1})") << 400 << malformed;
    QTest::newRow("form content type") << bearer << QByteArray("application/x-www-form-urlencoded") << alice << 400 << malformed;
}

void TestLocalProvider::validate()
{
    QFETCH(QByteArray, authorization);
    QFETCH(QByteArray, contentType);
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(QByteArray, expected);

    QNetworkRequest r = request(QStringLiteral("/v3_2/accounts/validate"));
    if (!authorization.isEmpty())
        r.setRawHeader("Authorization", authorization);
    // Set as a raw header, so each row can send any value, parameters included.
    r.setRawHeader("Content-Type", contentType);
    const Answer answer = wait(manager.post(r, body));
    QCOMPARE(answer.status, status);
    // Bodies are compared as parsed JSON, so spacing and key order do not matter.
    QCOMPARE(json(answer.body), json(expected));
}

void TestLocalProvider::get_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("expected");

    // A request from loopback gets the home entry for geoip.
    QTest::newRow("geoip from loopback is home") << QStringLiteral("/v3/geoip") << 200
                                                 << QByteArray(R"({"data": {"ip": "127.0.0.1", "city": "Springfield",
                                                                   "iso_code": "US", "name": "home"}})");
    // Products are passed through as listed, including an entry with id 0 and one with an empty
    // price.
    QTest::newRow("products, invalid ones included") << QStringLiteral("/v3_2/products") << 200
                                                     << QByteArray(R"({"data": [{"id": 1, "name": "Monthly", "price": "$9.99"},
                                                                       {"id": 2, "name": "Yearly", "price": "$59.99"},
                                                                       {"id": 0, "name": "Legacy", "price": "$1.00"},
                                                                       {"id": 3, "name": "Trial", "price": ""}]})");
    QTest::newRow("unknown path") << QStringLiteral("/v3/nothing") << 404 << QByteArray(R"({"success": false, "message": "Not found."})");
    // A path that only takes POST answers a GET with the same 404 as an unknown path.
    QTest::newRow("POST-only path") << QStringLiteral("/api/feedback") << 404 << QByteArray(R"({"success": false, "message": "Not found."})");
}

void TestLocalProvider::get()
{
    QFETCH(QString, path);
    QFETCH(int, status);
    QFETCH(QByteArray, expected);

    const Answer answer = wait(get(path));
    QCOMPARE(answer.status, status);
    // Guards the row itself: a mistyped expected text would parse to null and match an unparsable
    // answer.
    QVERIFY(!json(expected).isNull());
    QCOMPARE(json(answer.body), json(expected));
}

void TestLocalProvider::feed()
{
    const Answer answer = wait(get(QStringLiteral("/feeds/serverinfo.xml")));
    QCOMPARE(answer.status, 200);
    // The content type must match exactly, with no charset parameter.
    QCOMPARE(answer.contentType, QByteArray("application/xml"));

    QXmlStreamReader xml(answer.body);
    QStringList names;
    QString firstCpu;
    // The first call enters serverList and later calls visit its children. skipCurrentElement
    // moves past a server's content, so the loop sees only server elements. The cpu attribute is
    // taken from the first server only and is expected with two decimals.
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("serverList"))
            continue;
        QCOMPARE(xml.name().toString(), QStringLiteral("server"));
        if (names.isEmpty())
            firstCpu = xml.attributes().value(QLatin1String("cpu")).toString();
        names.append(xml.attributes().value(QLatin1String("name")).toString());
        xml.skipCurrentElement();
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(names, QStringList({"openvpn-nl", "openvpn-de", "wireguard-se", "stealth-ch"}));
    QCOMPARE(firstCpu, QStringLiteral("12.50"));
}

void TestLocalProvider::customServers()
{
    // Traffic leaving through a server's tunnel reaches the provider from that server's exit address.
    QTemporaryDir dir;
    // QSaveFile writes to a temporary file and replaces the target only on commit, which must
    // succeed before the provider is started with the path.
    QSaveFile servers(dir.filePath(QStringLiteral("servers.json")));
    QVERIFY(servers.open(QIODevice::WriteOnly));
    servers.write(R"({"home": {"city": "Springfield", "country": "US", "name": "home"},
                      "servers": [{"name": "wireguard-se", "ip": "10.201.3.2", "exit": "127.0.0.1", "city": "Stockholm",
                                   "country": "SE", "visible": 0, "cpu": 80}]})");
    QVERIFY(servers.commit());
    LocalProvider other;
    // A second provider with its own server list, running alongside the fixture's provider.
    QVERIFY(other.start({QStringLiteral("--servers"), servers.fileName()}));

    const auto fetch = [&](const QString& path) {
        QNetworkRequest r(QUrl(QStringLiteral("https://") + other.host() + path));
        r.setSslConfiguration(tls);
        return wait(manager.get(r));
    };
    // The request comes from loopback, which is this server's exit address, so geoip names the
    // server instead of home.
    Answer answer = fetch(QStringLiteral("/v3/geoip"));
    QCOMPARE(answer.status, 200);
    QCOMPARE(json(answer.body),
             json(R"({"data": {"ip": "127.0.0.1", "city": "Stockholm", "iso_code": "SE", "name": "wireguard-se"}})"));

    answer = fetch(QStringLiteral("/feeds/serverinfo.xml"));
    QCOMPARE(answer.status, 200);
    // cpu 80 is printed as 80.00, and status and capacity appear although the file does not set
    // them.
    QVERIFY2(answer.body.contains(R"(<server visible="0" status="1" cpu="80.00" capacity="1000" ip="10.201.3.2")"),
             answer.body.constData());
}

void TestLocalProvider::account_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("credentials");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("accountStatus");

    const QString alice = QStringLiteral("/v3_1/private/accounts/alice");
    // Credentials go as HTTP Basic, user and password joined by a colon and then Base64-encoded.
    // The user in the path must match the user in the credentials, so another user's valid pair
    // gets 401.
    QTest::newRow("owner") << alice << QByteArray("alice:alice-secret") << 200 << QStringLiteral("Active");
    QTest::newRow("disabled owner") << QStringLiteral("/v3_1/private/accounts/carol") << QByteArray("carol:carol-secret") << 200
                                    << QStringLiteral("Disabled");
    QTest::newRow("wrong password") << alice << QByteArray("alice:bob-secret") << 401 << QString();
    QTest::newRow("another user's credentials") << alice << QByteArray("bob:bob-secret") << 401 << QString();
    QTest::newRow("unknown user") << QStringLiteral("/v3_1/private/accounts/mallory") << QByteArray("mallory:x") << 401 << QString();
    QTest::newRow("no credentials") << alice << QByteArray() << 401 << QString();
}

void TestLocalProvider::account()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, credentials);
    QFETCH(int, status);
    QFETCH(QString, accountStatus);

    const Answer answer = wait(get(path, credentials.isEmpty() ? QByteArray() : "Basic " + credentials.toBase64()));
    QCOMPARE(answer.status, status);
    if (status != 200) {
        QCOMPARE(json(answer.body), json(unauthorized));
        return;
    }
    const QJsonObject data = json(answer.body).object().value(QLatin1String("data")).toObject();
    // The user name in the answer is the part of the credentials before the colon.
    QCOMPARE(data.value(QLatin1String("username")).toString(), credentials.split(':').first());
    QCOMPARE(data.value(QLatin1String("status")).toString(), accountStatus);
    QVERIFY(data.value(QLatin1String("id")).toInt() > 0);
    // The address must lie in the expected range, the private key must decode to 32 bytes, and the
    // server key must equal the profile's value.
    QVERIFY(data.value(QLatin1String("wg_ip")).toString().startsWith(QLatin1String("10.66.0.")));
    QCOMPARE(QByteArray::fromBase64(data.value(QLatin1String("wg_private_key")).toString().toLatin1()).size(), 32);
    QCOMPARE(data.value(QLatin1String("wg_public_key")).toString(), profile.value(QStringLiteral("VELMORA_WIREGUARD_SERVER_PUBLIC_KEY")));
}

void TestLocalProvider::feedback()
{
    // Line breaks, a delimiter look-alike and a NUL must survive the upload byte for byte.
    const QByteArray log("line one\r\n--boundary_.oOo._\r\n\0binary\r\n", 39);
    const auto textPart = [](const QByteArray& name, const QByteArray& value) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader, "form-data; name=\"" + name + "\"");
        part.setBody(value);
        return part;
    };
    const auto upload = [&](const QByteArray& authorization) {
        // Created on the heap because the reply reads it while sending. setParent ties its
        // lifetime to the reply, which wait then deletes.
        auto* multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
        multiPart->append(textPart("email", "alice@example.test"));
        multiPart->append(textPart("message", QStringLiteral("Grüße").toUtf8()));
        QHttpPart file;
        // The file name tries to climb out of the folder. The stored file must still land in the
        // upload folder under its plain base name.
        file.setHeader(QNetworkRequest::ContentDispositionHeader, R"(form-data; name="log"; filename="../../escape/client.log")");
        file.setHeader(QNetworkRequest::ContentTypeHeader, "application/octet-stream");
        // log was built with an explicit size, so the bytes after its NUL are part of the body,
        // and the stored copy must match it byte for byte.
        file.setBody(log);
        multiPart->append(file);
        QNetworkRequest r = request(QStringLiteral("/api/feedback"));
        if (!authorization.isEmpty())
            r.setRawHeader("Authorization", authorization);
        QNetworkReply* reply = manager.post(r, multiPart);
        multiPart->setParent(reply);
        return wait(reply);
    };

    // Feedback takes the white-label token. The main token gets 401, and no upload folder is
    // created.
    Answer answer = upload("Bearer " + profile.value(QStringLiteral("VELMORA_MAIN_API_TOKEN")).toUtf8());
    QCOMPARE(answer.status, 401);
    QCOMPARE(json(answer.body), json(unauthorized));
    QVERIFY(provider.feedbackUploads().isEmpty());

    answer = upload("Bearer " + profile.value(QStringLiteral("VELMORA_WHITE_LABEL_TOKEN")).toUtf8());
    QCOMPARE(answer.status, 200);
    QCOMPARE(json(answer.body), json(R"({"success": true, "message": "success"})"));
    const QStringList uploads = provider.feedbackUploads();
    QCOMPARE(uploads.size(), 1);

    const QDir folder(uploads.first());
    // Exactly two files: the log under its base name, and the text fields as JSON with their UTF-8
    // intact.
    QCOMPARE(folder.entryList(QDir::Files, QDir::Name), QStringList({"client.log", "fields.json"}));
    QFile fields(folder.filePath(QStringLiteral("fields.json")));
    QVERIFY(fields.open(QIODevice::ReadOnly));
    QCOMPARE(json(fields.readAll()).object(),
             QJsonObject({{"email", "alice@example.test"}, {"message", QStringLiteral("Grüße")}}));
    QFile stored(folder.filePath(QStringLiteral("client.log")));
    QVERIFY(stored.open(QIODevice::ReadOnly));
    QCOMPARE(stored.readAll(), log);
}

void TestLocalProvider::faultOverridesOnlyItsPath()
{
    // Fault rules are keyed by path. status and body replace the normal answer for that path only.
    provider.setFault(QStringLiteral("/v3/geoip"), {{"status", 503}, {"body", "down for maintenance"}});

    // The rule matches the path whatever the query.
    Answer answer = wait(get(QStringLiteral("/v3/geoip?lang=en")));
    QCOMPARE(answer.status, 503);
    QCOMPARE(answer.body, QByteArray("down for maintenance"));

    answer = wait(get(QStringLiteral("/v3_2/products")));
    QCOMPARE(answer.status, 200);
    // Other paths are unaffected and return the full product list of four entries.
    QCOMPARE(json(answer.body).object().value(QLatin1String("data")).toArray().size(), 4);
}

void TestLocalProvider::faultDrop()
{
    // drop ends the request without an answer. The reply finishes with an error, no HTTP status
    // and no body.
    provider.setFault(QStringLiteral("/feeds/serverinfo.xml"), {{"drop", true}});
    const Answer answer = wait(get(QStringLiteral("/feeds/serverinfo.xml")));
    QVERIFY(answer.error != QNetworkReply::NoError);
    QCOMPARE(answer.status, 0);
    QVERIFY(answer.body.isEmpty());
}

void TestLocalProvider::faultDelay()
{
    // Far longer than any fast request can take: only the order of the answers is observed.
    provider.setFault(QStringLiteral("/v3/geoip"), {{"delay", 120}});
    // Both requests are in flight at the same time. The fast one finishing first shows that the
    // delay holds back only the faulted path.
    QNetworkReply* slow = get(QStringLiteral("/v3/geoip"));
    const Answer fast = wait(get(QStringLiteral("/v3_2/products")));
    QCOMPARE(fast.status, 200);
    QVERIFY(!slow->isFinished());
    // Aborted and deleted here, since wait is never called on it.
    slow->abort();
    slow->deleteLater();
}

void TestLocalProvider::malformedFaultsIgnored_data()
{
    // Each row is a faults file that fails at a different level, from unparsable text to a rule
    // value of the wrong type.
    QTest::addColumn<QByteArray>("faults");
    QTest::newRow("not JSON") << QByteArray("{\"/v3/geoip\": {\"status\": 500");
    QTest::newRow("not an object") << QByteArray("[{\"status\": 500}]");
    QTest::newRow("rule not an object") << QByteArray("{\"/v3/geoip\": 500}");
    QTest::newRow("status not a number") << QByteArray("{\"/v3/geoip\": {\"status\": \"often\"}}");
}

void TestLocalProvider::malformedFaultsIgnored()
{
    QFETCH(QByteArray, faults);
    // Written directly into the provider's state folder instead of through setFault. The provider
    // must ignore the bad content and answer geoip normally.
    QSaveFile file(provider.stateDir() + QStringLiteral("/faults.json"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(faults);
    QVERIFY(file.commit());

    const Answer answer = wait(get(QStringLiteral("/v3/geoip")));
    QCOMPARE(answer.status, 200);
    QCOMPARE(json(answer.body).object().value(QLatin1String("data")).toObject().value(QLatin1String("name")).toString(),
             QStringLiteral("home"));
}

// The protection check's responder: names of the zone answered and their askers recorded, other
// names refused and not recorded, broken packets ignored without stopping it; the endpoint tells.
void TestLocalProvider::dnsResponder()
{
    // The zone comes from the profile, as in the provider's own setup.
    const QString zone = profile.value(QStringLiteral("VELMORA_PROTECTION_CHECK_ZONE"));
    QVERIFY(!zone.isEmpty());
    // A provider without the responder has no such endpoint.
    QCOMPARE(wait(get(QStringLiteral("/v3/dns-check?name=a.") + zone)).status, 404);

    LocalProvider checking;
    // Port 0 lets the system choose a free UDP port, which is read back through dnsPort.
    QVERIFY(checking.start({QStringLiteral("--dns-port"), QStringLiteral("0")}));
    QUdpSocket socket;
    const auto send = [&](const QByteArray& packet) { socket.writeDatagram(packet, QHostAddress::LocalHost, checking.dnsPort()); };
    // Each malformed packet must get no reply within 300 ms. The valid queries after them show
    // that the responder kept running.
    for (const QByteArray& broken : {QByteArray("x"), QByteArray::fromHex("beef0100000200000000000001610000010001"),
                                      QByteArray::fromHex("beef010000010000000000003f61"), QByteArray::fromHex("beef8100000100000000000000")}) {
        send(broken);
        QVERIFY(dnsAnswer(socket, 300).isEmpty());
    }

    // A mixed-case name in the zone, asked with type 1.
    send(dnsQuery(QStringLiteral("Probe-1.") + zone, 1));
    QByteArray answer = dnsAnswer(socket);
    QCOMPARE(answer.left(4), QByteArray::fromHex("beef8580")); // a response, authoritative, no error
    // In the DNS header, bytes 6 and 7 hold the answer count: one record here, and its last four
    // bytes are checked next.
    QCOMPARE(answer.mid(6, 2), QByteArray::fromHex("0001"));
    QVERIFY(answer.endsWith(QByteArray::fromHex("7f000001")));
    // Type 28 for the same name gets the same header with no records.
    send(dnsQuery(QStringLiteral("probe-1.") + zone, 28));
    answer = dnsAnswer(socket);
    QCOMPARE(answer.left(4), QByteArray::fromHex("beef8580"));
    QCOMPARE(answer.mid(6, 2), QByteArray::fromHex("0000"));
    // This name is outside the zone and must also stay out of the records that the endpoint
    // reports.
    send(dnsQuery(QStringLiteral("probe-1.example.test"), 1));
    QCOMPARE(dnsAnswer(socket).left(4), QByteArray::fromHex("beef8585")); // refused

    const auto check = [&](const QString& name) {
        QNetworkRequest r(QUrl(QStringLiteral("https://") + checking.host() + QStringLiteral("/v3/dns-check?name=") + name));
        r.setSslConfiguration(tls);
        return wait(manager.get(r));
    };
    // Lookups ignore case and names are reported in lower case. The loopback asker is listed with
    // an empty server field.
    Answer reply = check(QStringLiteral("PROBE-1.") + zone);
    QCOMPARE(reply.status, 200);
    QCOMPARE(json(reply.body), json(QStringLiteral(R"({"data": {"name": "probe-1.%1", "resolvers": [{"ip": "127.0.0.1", "server": ""}]}})").arg(zone).toUtf8()));
    // A name in the zone that was never queried gives an empty resolver list, not an error.
    reply = check(QStringLiteral("probe-2.") + zone);
    QCOMPARE(json(reply.body), json(QStringLiteral(R"({"data": {"name": "probe-2.%1", "resolvers": []}})").arg(zone).toUtf8()));
    // A name outside the zone is rejected with 400.
    QCOMPARE(check(QStringLiteral("probe-1.example.test")).status, 400);
}

QTEST_GUILESS_MAIN(TestLocalProvider)
#include "tst_local_provider.moc"
