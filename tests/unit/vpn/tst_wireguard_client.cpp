/*
 * Tests how the WireGuard client builds its configuration, guards the values that go into it,
 * writes its private file and talks to the service program. configText and WireGuardCredentials
 * refuse addresses, keys and servers that could add lines or settings, and a connection attempt
 * with them stops before any file is written. For the management connection the test plays the
 * service program: ManagedWireGuardClient fakes its start through ServiceController's
 * processOutput signal, and a QTcpSocket sends ">STATE:" and ">BYTECOUNT:" lines. header and
 * record build the binary log that WireGuardLogger decodes into lines with local times. Tests that
 * store WireGuardCredentials clear them again, since later tests would see them.
 */
#include "base/application_paths.h"
#include "base/deployment.h"
#include "message_capture.h"
#include "platform/private_file.h"
#include "service/service_controller.h"
#include "test_environment.h"
#include "test_files.h"
#include "vpn/wireguard_client.h"
#include "vpn/wireguard_credentials.h"
#include "vpn/wireguard_logger.h"

#include <QDataStream>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QtTest>

#include <sys/stat.h>

namespace {

// Subclass that makes startCommunicationServer reachable from the tests and fakes a running
// service program.
class ManagedWireGuardClient : public WireGuardClient
{
public:
    using VpnClient::startCommunicationServer;

    // Its program started and the service runs it under the pid (this test's own by default: the
    // test plays the program's side of the management connection).
    void runAs(qint64 pid = QCoreApplication::applicationPid())
    {
        // The start command is recorded first, then the "started:" report names this pid;
        // closedManagementConnection later sends "finished:" reports in the same form, and one
        // with another pid is ignored.
        vpnProcess.startCommand(QStringLiteral("start: \"wireguard-service\""));
        emit ServiceController::instance()->processOutput(QStringLiteral("started:%1,0,wireguard-service").arg(pid));
    }
};

// Log header: a little-endian 32-bit magic followed by the signed 32-bit record count, 8 bytes in
// all.
QByteArray header(qint32 count)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::LittleEndian);
    stream << quint32(0x0BADBABE) << count;
    return bytes;
}

// One log record: an 8-byte little-endian nanosecond time, then a 512-byte text field; e.g.
// "Starting" is 8 bytes, plus its NUL 9, plus 503 'x' padding gives 512, so the record is 520
// bytes.
QByteArray record(qint64 nanoseconds, const QByteArray& text, bool terminated = true)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::LittleEndian);
    stream << nanoseconds;
    // A terminated text of 512 bytes grows to 513 here, and the final left(512) cuts the NUL off
    // again, so the decoder must also stop at the field's end.
    QByteArray field = text.left(512);
    if (terminated)
        field.append('\0');
    field.append(QByteArray(512 - qMin(512, field.size()), 'x'));
    return bytes + field.left(512);
}

// The time as the logger prints it, in local time to the second; 1700000000123456789 ns becomes
// 1700000000 s, the fraction dropped.
QString timeOf(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

// Keys in the accepted form: standard base64 of 32 bytes, 44 characters with padding.
WireGuardKeys aliceKeys()
{
    WireGuardKeys keys;
    keys.ip = QStringLiteral("10.66.0.2");
    keys.privateKey = QStringLiteral("MOai70cK9OuvZJ+lXs122j6eYvIMegwADNCXED3YgVb=");
    keys.serverPublicKey = QStringLiteral("cz1Uxnp3nTf3muPcps6DVfTj9k/YhVpcLdXHfz0NOwc=");
    return keys;
}

} // namespace

class TestWireGuardClient : public QObject
{
    Q_OBJECT

    TestEnvironment environment;
    ServiceController controller{false};

private slots:
    void configurationText()
    {
        // The address gets /32, DNS servers are joined by commas, all IPv4 is routed, and the
        // endpoint gets port 55888.
        QCOMPARE(WireGuardClient::configText(aliceKeys(), QStringLiteral("10.201.1.2"), DnsSettings({QStringLiteral("172.16.0.1"), QStringLiteral("::1")}, false)),
                 QStringLiteral("[Interface]\nPrivateKey = MOai70cK9OuvZJ+lXs122j6eYvIMegwADNCXED3YgVb=\nAddress = 10.66.0.2/32\nDNS = 172.16.0.1,::1\n\n"
                                "[Peer]\nPublicKey = cz1Uxnp3nTf3muPcps6DVfTj9k/YhVpcLdXHfz0NOwc=\nAllowedIPs = 0.0.0.0/0\nEndpoint = 10.201.1.2:55888\n"));
        // An empty DNS list still writes the DNS line, with nothing after it; the server "s" is
        // accepted here as a name.
        QVERIFY(WireGuardClient::configText(aliceKeys(), QStringLiteral("s"), DnsSettings()).contains(QStringLiteral("\nDNS = \n")));
        WireGuardKeys missing = aliceKeys();
        missing.privateKey.clear();
        // Without a private key no configuration is built at all.
        QCOMPARE(WireGuardClient::configText(missing, QStringLiteral("s"), DnsSettings()), QString());
    }

    void credentialsKeepTheServerKeyOfTheBuild()
    {
        WireGuardCredentials::clear();
        QVERIFY(!WireGuardCredentials::isPresent());
        // The reply's wg_public_key is ignored: the stored server key is always the build's, from
        // Deployment.
        WireGuardCredentials::store(WireGuardAccount::fromReply(
            R"({"data":{"id":1,"wg_ip":"10.66.0.2","wg_private_key":"MOeb67bN3MzjOP+vBa495e1vTmOHsflMYSBYSQ0XpWo=","wg_public_key":"other"}})"));
        QVERIFY(WireGuardCredentials::isPresent());
        QCOMPARE(WireGuardCredentials::current().serverPublicKey, Deployment::wireGuardServerPublicKey());
    }

    void hostileValuesNeverReachTheConfiguration_data()
    {
        QTest::addColumn<QString>("ip");
        QTest::addColumn<QString>("privateKey");
        QTest::addColumn<QString>("server");
        const QString ip = aliceKeys().ip;
        const QString key = aliceKeys().privateKey;
        const QString server = QStringLiteral("10.201.1.2");
        // Each row spoils exactly one of address, key and server; the other two stay usable.
        QTest::newRow("key, then a section") << ip << key + QStringLiteral("\n[Peer]\nEndpoint = 203.0.113.66:1") << server;
        QTest::newRow("key not base64") << ip << QStringLiteral("not a key at all, but 44 characters long!!!=") << server;
        // 31 and 33 bytes give base64 of another length; only 32 bytes make a key.
        QTest::newRow("key of 31 bytes") << ip << QString::fromLatin1(QByteArray(31, 'k').toBase64()) << server;
        QTest::newRow("key of 33 bytes") << ip << QString::fromLatin1(QByteArray(33, 'k').toBase64()) << server;
        // 44 characters, like a real key, but a blank is not base64.
        QTest::newRow("key with blank") << ip << QStringLiteral(" ") + key.left(43) << server;
        QTest::newRow("address, then a setting") << QStringLiteral("10.66.0.2/0\nPostUp = /bin/sh") << key << server;
        // A trailing line break is refused, not trimmed.
        QTest::newRow("address with final line break") << QStringLiteral("10.66.0.2\n") << key << server;
        // The address must be an IP address, while the server may be a name.
        QTest::newRow("address is a name") << QStringLiteral("wg.example") << key << server;
        QTest::newRow("server, then a setting") << ip << key << QStringLiteral("10.201.1.2\nPostUp = /bin/sh");
        // A port is refused because configText appends its own.
        QTest::newRow("server with port") << ip << key << QStringLiteral("10.201.1.2:1");
        // 267 characters in all.
        QTest::newRow("server over-long") << ip << key << QString(QStringLiteral("a.")).repeated(130) + QStringLiteral("example");
    }

    void hostileValuesNeverReachTheConfiguration()
    {
        QFETCH(QString, ip);
        QFETCH(QString, privateKey);
        QFETCH(QString, server);
        WireGuardKeys keys = aliceKeys();
        keys.ip = ip;
        keys.privateKey = privateKey;
        MessageCapture capture;
        // Any unusable value makes configText return an empty string and log the critical message
        // checked next.
        QCOMPARE(WireGuardClient::configText(keys, server, DnsSettings()), QString());
        QVERIFY(capture.messages(QtCriticalMsg).contains(QStringLiteral("WireGuardClient: Refused to write a configuration with an unusable address or key")));

        // From the backend's reply the keys are refused where they come in.
        WireGuardCredentials::clear();
        // The reply carries only address and key, so rows that spoil only the server store usable
        // credentials.
        const QByteArray reply = QJsonDocument(QJsonObject{{QStringLiteral("data"), QJsonObject{{QStringLiteral("id"), 1}, {QStringLiteral("wg_ip"), ip},
                                                                                              {QStringLiteral("wg_private_key"), privateKey}}}})
                                     .toJson();
        WireGuardCredentials::store(WireGuardAccount::fromReply(reply));
        // True only for the server rows, whose address and key are Alice's.
        const bool keysUsable = ip == aliceKeys().ip && privateKey == aliceKeys().privateKey;
        QCOMPARE(WireGuardCredentials::isPresent(), keysUsable);
        QCOMPARE(capture.messages(QtWarningMsg).contains(QStringLiteral("WireGuardCredentials: Refused the account's WireGuard address or key")), !keysUsable);

        // And a connection attempt ends before a file is written or a program started.
        ManagedWireGuardClient client;
        VpnConnectionSettings settings;
        settings.serverAddress = server;
        client.setConnectionSettings(settings);
        QSignalSpy state(&client, &VpnClient::connectionStateChanged);
        // Rows with a bad address or key end with the credentials message, rows with a bad server
        // with the address message.
        QVERIFY(!client.connectToServer());
        QCOMPARE(client.state(), ConnectionState::Error);
        QCOMPARE(state.last().at(1).toString(),
                 keysUsable ? QStringLiteral("The VPN server address is not valid") : QStringLiteral("The WireGuard credentials are not usable"));
        // An empty path shows that no configuration file was chosen.
        QCOMPARE(client.configFilePath(), QString());
        WireGuardCredentials::clear();
    }

    void hostileDnsServersAreDropped()
    {
        MessageCapture capture;
        const QString text = WireGuardClient::configText(aliceKeys(), QStringLiteral("10.201.1.2"),
                                                         DnsSettings({QStringLiteral("8.8.8.8 & calc"), QStringLiteral("172.16.0.1"),
                                                                      QStringLiteral("1.1.1.1\nPostUp = /bin/sh"), QStringLiteral("fe80::1%wg0")},
                                                                     false));
        QVERIFY(text.contains(QStringLiteral("\nDNS = 172.16.0.1\n")));
        QVERIFY(!text.contains(QStringLiteral("calc")));
        QVERIFY(!text.contains(QStringLiteral("PostUp")));
        QVERIFY(!text.contains(QStringLiteral("%wg0")));
        QCOMPARE(capture.messages(QtWarningMsg).count(QStringLiteral("WireGuardClient: Dropped a DNS server that is no IP address")), 3);
    }

    void keyForm_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("key");
        // A key is standard-alphabet base64 with padding that decodes to exactly 32 bytes.
        QTest::newRow("32 bytes") << aliceKeys().privateKey << true;
        QTest::newRow("server key") << aliceKeys().serverPublicKey << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("no padding") << aliceKeys().privateKey.chopped(1) << false;
        QTest::newRow("url alphabet") << QString(aliceKeys().privateKey).replace(QLatin1Char('+'), QLatin1Char('-')) << false;
        QTest::newRow("final line break") << aliceKeys().privateKey + QStringLiteral("\n") << false;
        QTest::newRow("64 bytes") << QString::fromLatin1(QByteArray(64, 'k').toBase64()) << false;
    }

    void keyForm()
    {
        QFETCH(QString, text);
        QFETCH(bool, key);
        QCOMPARE(WireGuardCredentials::isKey(text), key);
    }

    // The private key is written into a file that only its owner could ever open: the umask is
    // no help here, and a file or link already at the path is not written through.
    void configFileIsPrivateFromItsCreation()
    {
        // With umask 0 every permission the file ends up with comes from PrivateFile itself; the
        // old mask is restored after the client's file is written.
        const mode_t previous = ::umask(0);
        const QString folder = environment.root() + QStringLiteral("/private");
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/wg.conf");
        QVERIFY(PrivateFile::write(path, "PrivateKey = secret\n"));
        struct stat status;
        QCOMPARE(::lstat(QFile::encodeName(path).constData(), &status), 0);
        // Exactly 0600: owner read and write, nothing else, no special bits.
        QCOMPARE(status.st_mode & 07777, mode_t(0600));
        QCOMPARE(fileContents(path), QByteArray("PrivateKey = secret\n"));

        // Someone else's file or link in the way is left as it is.
        QVERIFY(!PrivateFile::write(path, "other"));
        QCOMPARE(fileContents(path), QByteArray("PrivateKey = secret\n"));
        const QString target = folder + QStringLiteral("/target");
        // The link points to a path that does not exist; the refused write creates nothing at the
        // target.
        QVERIFY(QFile::link(target, folder + QStringLiteral("/link.conf")));
        QVERIFY(!PrivateFile::write(folder + QStringLiteral("/link.conf"), "PrivateKey = secret\n"));
        QVERIFY(!QFile::exists(target));

        // The client's file: owner-only while written, nothing for others after.
        WireGuardCredentials::store(WireGuardAccount::fromReply(R"({"data":{"id":1,"wg_ip":"10.66.0.2","wg_private_key":"MOeb67bN3MzjOP+vBa495e1vTmOHsflMYSBYSQ0XpWo="}})"));
        ManagedWireGuardClient client;
        VpnConnectionSettings settings;
        settings.serverAddress = QStringLiteral("10.201.1.2");
        client.setConnectionSettings(settings);
        // prepareConfigFile writes the key from the stored credentials, which the check below
        // reads back.
        QVERIFY(client.prepareConfigFile());
        ::umask(previous);
        QCOMPARE(::lstat(QFile::encodeName(client.configFilePath()).constData(), &status), 0);
        QVERIFY(S_ISREG(status.st_mode));
        QCOMPARE(status.st_mode & 0077, mode_t(0));
        QVERIFY(fileContents(client.configFilePath()).contains("PrivateKey = MOai70cK9OuvZJ+lXs122j6eYvIMegwADNCXED3YgVb=\n"));
        WireGuardCredentials::clear();
    }

    // Without credentials nothing of a key is written: the file is there, empty, and only its
    // owner may open it.
    void emptyCredentialsWriteAnEmptyPrivateFile()
    {
        WireGuardCredentials::clear();
        ManagedWireGuardClient client;
        VpnConnectionSettings settings;
        settings.serverAddress = QStringLiteral("10.201.1.2");
        client.setConnectionSettings(settings);
        QVERIFY(client.prepareConfigFile());
        // The plain name in the data path's config folder.
        QCOMPARE(client.configFilePath(), ApplicationPaths::dataPath() + QStringLiteral("/config/wg-velmora.conf"));
        // Without credentials the file is created but holds no bytes.
        QCOMPARE(QFileInfo(client.configFilePath()).size(), 0);
        // The owner, group and other bits; the "user" ones say what root may do.
        const QFileDevice::Permissions modeBits = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
            | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        QCOMPARE(QFileInfo(client.configFilePath()).permissions() & modeBits, QFileDevice::Permissions());
    }

    void fileNameWhenOldFilesStay()
    {
        const QString folder = environment.root() + QStringLiteral("/config-names");
        QVERIFY(QDir().mkpath(folder));
        // A free folder gives the plain name; a folder at a name moves the choice to the next
        // number: 1, then 2.
        QCOMPARE(WireGuardClient::chooseConfigFilePath(folder), folder + QStringLiteral("/wg-velmora.conf"));
        // A folder in the way cannot be deleted like the file it stands for.
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/wg-velmora.conf")));
        const QString first = WireGuardClient::chooseConfigFilePath(folder);
        QCOMPARE(first, folder + QStringLiteral("/wg-velmora1.conf"));
        QVERIFY(QDir().mkpath(first));
        QCOMPARE(WireGuardClient::chooseConfigFilePath(folder), folder + QStringLiteral("/wg-velmora2.conf"));
        // The loop blocks the plain name and numbers 1 to 98; an empty result means no number past
        // 98 is tried.
        for (int i = 1; i < 99; ++i)
            QDir().mkpath(folder + QStringLiteral("/wg-velmora%1.conf").arg(i));
        QCOMPARE(WireGuardClient::chooseConfigFilePath(folder), QString());
    }

    void sizes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint64>("bytes");
        QTest::addColumn<bool>("parseError");
        // Units are powers of 1024: 1.5 KiB is 1.5 × 1024 = 1536, 1 TiB is 1024^4.
        QTest::newRow("bytes") << "512.00 B" << quint64(512) << false;
        QTest::newRow("KiB") << "1.5 KiB" << quint64(1536) << false;
        QTest::newRow("MiB") << "2 MiB" << quint64(2097152) << false;
        QTest::newRow("GiB") << "1.00 GiB" << quint64(1073741824) << false;
        QTest::newRow("TiB") << "1 TiB" << quint64(1099511627776ull) << false;
        // An unknown unit gives 0 and the critical message; "x KiB" below gives 0 without any
        // message.
        QTest::newRow("kB is no unit here") << "3 kB" << quint64(0) << true;
        QTest::newRow("no number") << "x KiB" << quint64(0) << false;
        // Found by fuzzing (tests/fuzz/corpus/wireguard_management/regression-size-out-of-range):
        // the conversion of these to an unsigned 64-bit count was undefined.
        QTest::newRow("negative") << "-1 B" << quint64(0) << true;
        // Values that do not fit an unsigned 64-bit count give 0 and are logged as parse errors.
        QTest::newRow("beyond 64 bits") << "1e30 TiB" << quint64(0) << true;
        QTest::newRow("not a number") << "nan KiB" << quint64(0) << true;
    }

    void sizes()
    {
        QFETCH(QString, text);
        QFETCH(quint64, bytes);
        QFETCH(bool, parseError);
        MessageCapture capture;
        QCOMPARE(WireGuardClient::parseSize(text), bytes);
        // parseSize logs failures under the ConnectionStatistics prefix with the whole text.
        QCOMPARE(capture.messages(QtCriticalMsg).contains(QStringLiteral("ConnectionStatistics: Parse error, ") + text), parseError);
    }

    void managementLines()
    {
        WireGuardCredentials::store(WireGuardAccount::fromReply(R"({"data":{"id":1,"wg_ip":"10.66.0.2","wg_private_key":"MOeb67bN3MzjOP+vBa495e1vTmOHsflMYSBYSQ0XpWo="}})"));
        QVERIFY(WireGuardCredentials::isPresent());
        ManagedWireGuardClient client;
        VpnConnectionSettings settings;
        settings.serverAddress = QStringLiteral("10.201.1.2");
        client.setConnectionSettings(settings);
        QVERIFY(client.prepareConfigFile());
        // log.bin sits beside the config file, where the client reads the service's log; its
        // header counts 2 records.
        QFile log(QFileInfo(client.configFilePath()).absolutePath() + QStringLiteral("/log.bin"));
        QVERIFY(log.open(QIODevice::WriteOnly));
        log.write(header(2) + record(1700000000123456789LL, "Starting") + record(1700000001000000000LL, "Handshake done") + record(0, "slot", true));
        log.close();
        // The server must listen before the test socket connects to managementPort.
        QVERIFY(client.startCommunicationServer());
        client.runAs();
        QTcpSocket service;
        service.connectToHost(QStringLiteral("127.0.0.1"), client.managementPort());
        QVERIFY(service.waitForConnected(5000));
        QSignalSpy state(&client, &VpnClient::connectionStateChanged);
        QSignalSpy bytes(&client, &VpnClient::byteCountChanged);
        MessageCapture capture;

        // Two lines in one write: the state change and the byte counts, both parsed from the one
        // read.
        service.write(">STATE:CONNECTED\n>BYTECOUNT:1.5 KiB, 2 MiB\n");
        QTRY_COMPARE(bytes.count(), 1);
        QCOMPARE(client.state(), ConnectionState::Connected);
        QCOMPARE(bytes.first().at(0).toULongLong(), 1536ull);
        QCOMPARE(bytes.first().at(1).toULongLong(), 2097152ull);
        // The log's records reach the info log with their times; BYTECOUNT lines are never echoed
        // there.
        QVERIFY(capture.messages(QtInfoMsg).contains(QStringLiteral("WireGuardLogger: %1 Starting").arg(timeOf(1700000000))));
        QVERIFY(capture.messages(QtInfoMsg).contains(QStringLiteral("WireGuardLogger: %1 Handshake done").arg(timeOf(1700000001))));
        QVERIFY(capture.messages(QtInfoMsg).filter(QStringLiteral("BYTECOUNT")).isEmpty());

        // Three parts: the loop stops and the rest waits for more data.
        service.write(">BYTECOUNT:1 B, 2 B, 3 B\n>STATE:ERROR:Invalid key\n");
        QTest::qWait(200);
        // The line with three parts stops the reading, so the error line after it is not handled
        // yet.
        QCOMPARE(bytes.count(), 1);
        QCOMPARE(client.state(), ConnectionState::Connected);
        // New data lets the held lines be read; the last state change still carries "Invalid key"
        // with its third argument true, so the "a:b" line brings no later state change.
        service.write(">STATE:ERROR:a:b\n");
        QTRY_COMPARE(client.state(), ConnectionState::Error);
        QCOMPARE(state.last().at(1).toString(), QStringLiteral("Invalid key"));
        QCOMPARE(state.last().at(2).toBool(), true);

        service.write(">STATE:DISCONNECTED\n");
        QTRY_COMPARE(client.state(), ConnectionState::Disconnected);
    }

    void closedManagementConnection_data()
    {
        QTest::addColumn<QString>("programEnd");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("reconnects");
        // The service program closed the connection and nothing else came: a plain disconnect.
        QTest::newRow("closed only") << "" << "" << false;
        // A killed service program: its connection closes before the service reports the end.
        QTest::newRow("crashed") << "finished:%1,137,wireguard-service" << "CrashExit" << true;
        QTest::newRow("ended") << "finished:%1,0,wireguard-service" << "" << true;
        // The end of a run before this one is no news about this one.
        QTest::newRow("an earlier run ended") << "finished:4241,137,wireguard-service" << "" << false;
    }

    void closedManagementConnection()
    {
        QFETCH(QString, programEnd);
        QFETCH(QString, reason);
        QFETCH(bool, reconnects);
        ManagedWireGuardClient client;
        VpnConnectionSettings settings;
        settings.serverAddress = QStringLiteral("10.201.1.2");
        // reconnectOnError lets the end of the program lead on to Reconnecting.
        settings.reconnectOnError = true;
        client.setConnectionSettings(settings);
        QVERIFY(client.startCommunicationServer());
        client.runAs();
        QTcpSocket service;
        service.connectToHost(QStringLiteral("127.0.0.1"), client.managementPort());
        QVERIFY(service.waitForConnected(5000));
        service.write(">STATE:CONNECTED\n");
        QTRY_COMPARE(client.state(), ConnectionState::Connected);
        QSignalSpy states(&client, &VpnClient::connectionStateChanged);
        // The test closes the connection and waits 200 ms before any program end is reported, so
        // the close comes first, as with a killed program.
        service.disconnectFromHost();
        QTest::qWait(200);
        if (!programEnd.isEmpty())
            emit controller.processOutput(QString(programEnd).replace(QStringLiteral("%1"), QString::number(QCoreApplication::applicationPid())));
        // The first state change after the close is always Disconnected, whatever the program end.
        QTRY_VERIFY(!states.isEmpty() && states.first().at(0).value<ConnectionState::Id>() == ConnectionState::Disconnected);
        // Exit code 137 gives the reason "CrashExit", code 0 and a plain close give none.
        QCOMPARE(states.first().at(1).toString(), reason);
        // After a program end, 500 ms for the reconnect to follow.
        QTest::qWait(programEnd.isEmpty() ? 0 : 500);
        QCOMPARE(states.last().at(0).value<ConnectionState::Id>(), reconnects ? ConnectionState::Reconnecting : ConnectionState::Disconnected);
    }

    void logDecoding_data()
    {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("headerOk");
        QTest::newRow("header only") << header(0) << QStringList() << true;
        // 600 unterminated bytes give one line of exactly the field's 512 bytes.
        QTest::newRow("text without end") << header(1) + record(0, QByteArray(600, 'a'), false) << QStringList{timeOf(0) + QLatin1Char(' ') + QString(512, QLatin1Char('a'))} << true;
        // Only the record present is decoded though the header counts 5; 2000000000 × 10^9 ns is
        // 2000000000 s.
        QTest::newRow("count beyond the records") << header(5) + record(2000000000LL * 1000000000LL, "one") << QStringList{timeOf(2000000000) + QStringLiteral(" one")} << true;
        // Eight zero bytes are no valid magic: a header error, no lines and no lineCount.
        QTest::newRow("wrong magic") << QByteArray(8, '\0') + record(0, "x") << QStringList() << false;
        // Six bytes are short of the 8-byte header.
        QTest::newRow("short") << header(1).left(6) << QStringList() << false;
        // A negative count is refused like a bad header.
        QTest::newRow("negative count") << header(-1) << QStringList() << false;
    }

    void logDecoding()
    {
        QFETCH(QByteArray, block);
        QFETCH(QStringList, lines);
        QFETCH(bool, headerOk);
        WireGuardLogger logger;
        QSignalSpy readed(&logger, &WireGuardLogger::lineReaded);
        QSignalSpy counted(&logger, &WireGuardLogger::lineCount);
        MessageCapture capture;
        logger.decode(block);
        QStringList got;
        for (const auto& arguments : qAsConst(readed))
            got.append(arguments.first().toString());
        QCOMPARE(got, lines);
        // lineCount is emitted once per decode, and only when the header was read.
        QCOMPARE(counted.count(), headerOk ? 1 : 0);
        QCOMPARE(capture.messages(QtCriticalMsg).contains(QStringLiteral("WireGuardLogger: Cannot read header!")), !headerOk);
    }

    void changeNotificationReadsOn()
    {
        const QString path = environment.root() + QStringLiteral("/log.bin");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(header(1) + record(0, "first"));
        file.flush();
        WireGuardLogger logger;
        QSignalSpy readed(&logger, &WireGuardLogger::lineReaded);
        MessageCapture capture;
        logger.setFileName(path);
        // The first read takes the one record written so far.
        logger.readAvailable();
        QCOMPARE(readed.count(), 1);

        // A record appended without a header: the logger notices the change and reads again, but
        // that read ends in the header error and brings no new line.
        file.write(record(0, "appended"));
        file.flush();
        QTRY_VERIFY(capture.messages(QtInfoMsg).contains(QStringLiteral("WireGuardLogger: File '%1' changed").arg(path)));
        QTRY_VERIFY(capture.messages(QtCriticalMsg).contains(QStringLiteral("WireGuardLogger: Cannot read header!")));
        QCOMPARE(readed.count(), 1);

        // Switching to a file that does not exist logs the open failure.
        logger.setFileName(environment.root() + QStringLiteral("/missing.bin"));
        QVERIFY(capture.messages(QtCriticalMsg).contains(QStringLiteral("WireGuardLogger: Can't open file '%1'!").arg(environment.root() + QStringLiteral("/missing.bin"))));
        // The old file is no longer watched: its changes are no news.
        const int changes = capture.messages(QtInfoMsg).filter(QStringLiteral("changed")).size();
        file.write(record(0, "after the switch"));
        file.flush();
        QTest::qWait(300);
        // Writes to the old file in the 300 ms after the switch add no "changed" message.
        QCOMPARE(capture.messages(QtInfoMsg).filter(QStringLiteral("changed")).size(), changes);
    }
};

QTEST_GUILESS_MAIN(TestWireGuardClient)
#include "tst_wireguard_client.moc"
