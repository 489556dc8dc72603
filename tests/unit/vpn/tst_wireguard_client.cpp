#include "api/deployment.h"
#include "app/application_paths.h"
#include "message_capture.h"
#include "service/service_controller.h"
#include "test_environment.h"
#include "vpn/wireguard_client.h"
#include "vpn/wireguard_credentials.h"
#include "vpn/wireguard_logger.h"

#include <QDataStream>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QtTest>

namespace {

class ManagedWireGuardClient : public WireGuardClient
{
public:
    using VpnClient::startCommunicationServer;
};

QByteArray header(qint32 count)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::LittleEndian);
    stream << quint32(0x0BADBABE) << count;
    return bytes;
}

QByteArray record(qint64 nanoseconds, const QByteArray& text, bool terminated = true)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::LittleEndian);
    stream << nanoseconds;
    QByteArray field = text.left(512);
    if (terminated)
        field.append('\0');
    field.append(QByteArray(512 - qMin(512, field.size()), 'x'));
    return bytes + field.left(512);
}

QString timeOf(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

WireGuardKeys aliceKeys()
{
    WireGuardKeys keys;
    keys.ip = QStringLiteral("10.66.0.2");
    keys.privateKey = QStringLiteral("MOeb67bN3MzjOP+vBa495e1vTmOHsflMYSBYSQ0XpWo=");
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
        QCOMPARE(WireGuardClient::configText(aliceKeys(), QStringLiteral("10.201.1.2"), DnsSettings({QStringLiteral("172.16.0.1"), QStringLiteral("::1")}, false)),
                 QStringLiteral("[Interface]\nPrivateKey = MOeb67bN3MzjOP+vBa495e1vTmOHsflMYSBYSQ0XpWo=\nAddress = 10.66.0.2/32\nDNS = 172.16.0.1,::1\n\n"
                                "[Peer]\nPublicKey = cz1Uxnp3nTf3muPcps6DVfTj9k/YhVpcLdXHfz0NOwc=\nAllowedIPs = 0.0.0.0/0\nEndpoint = 10.201.1.2:55888\n"));
        QVERIFY(WireGuardClient::configText(aliceKeys(), QStringLiteral("s"), DnsSettings()).contains(QStringLiteral("\nDNS = \n")));
        WireGuardKeys missing = aliceKeys();
        missing.privateKey.clear();
        QCOMPARE(WireGuardClient::configText(missing, QStringLiteral("s"), DnsSettings()), QString());
    }

    void credentialsKeepTheServerKeyOfTheBuild()
    {
        WireGuardCredentials::clear();
        QVERIFY(!WireGuardCredentials::isPresent());
        WireGuardCredentials::store(WireGuardAccount::fromReply(R"({"data":{"id":1,"wg_ip":"10.66.0.2","wg_private_key":"k","wg_public_key":"other"}})"));
        QVERIFY(WireGuardCredentials::isPresent());
        QCOMPARE(WireGuardCredentials::current().serverPublicKey, Deployment::wireGuardServerPublicKey());
    }

    void emptyCredentialsStillWriteTheFile()
    {
        WireGuardCredentials::clear();
        ManagedWireGuardClient client;
        VpnConnectionSettings settings;
        settings.serverAddress = QStringLiteral("10.201.1.2");
        client.setConnectionSettings(settings);
        QVERIFY(client.prepareConfigFile());
        QCOMPARE(client.configFilePath(), ApplicationPaths::dataPath() + QStringLiteral("/config/wg-velmora.conf"));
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
        QCOMPARE(WireGuardClient::chooseConfigFilePath(folder), folder + QStringLiteral("/wg-velmora.conf"));
        // A folder in the way cannot be deleted like the file it stands for.
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/wg-velmora.conf")));
        const QString first = WireGuardClient::chooseConfigFilePath(folder);
        QCOMPARE(first, folder + QStringLiteral("/wg-velmora1.conf"));
        QVERIFY(QDir().mkpath(first));
        QCOMPARE(WireGuardClient::chooseConfigFilePath(folder), folder + QStringLiteral("/wg-velmora2.conf"));
        for (int i = 1; i < 99; ++i)
            QDir().mkpath(folder + QStringLiteral("/wg-velmora%1.conf").arg(i));
        QCOMPARE(WireGuardClient::chooseConfigFilePath(folder), QString());
    }

    void sizes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint64>("bytes");
        QTest::newRow("bytes") << "512.00 B" << quint64(512);
        QTest::newRow("KiB") << "1.5 KiB" << quint64(1536);
        QTest::newRow("MiB") << "2 MiB" << quint64(2097152);
        QTest::newRow("GiB") << "1.00 GiB" << quint64(1073741824);
        QTest::newRow("TiB") << "1 TiB" << quint64(1099511627776ull);
        QTest::newRow("kB is no unit here") << "3 kB" << quint64(0);
        QTest::newRow("no number") << "x KiB" << quint64(0);
    }

    void sizes()
    {
        QFETCH(QString, text);
        QFETCH(quint64, bytes);
        MessageCapture capture;
        QCOMPARE(WireGuardClient::parseSize(text), bytes);
        QCOMPARE(capture.messages(QtCriticalMsg).contains(QStringLiteral("ConnectionStatistics: Parse error, ") + text), text == QLatin1String("3 kB"));
    }

    void managementLines()
    {
        WireGuardCredentials::store(WireGuardAccount::fromReply(R"({"data":{"id":1,"wg_ip":"10.66.0.2","wg_private_key":"k"}})"));
        ManagedWireGuardClient client;
        VpnConnectionSettings settings;
        settings.serverAddress = QStringLiteral("10.201.1.2");
        client.setConnectionSettings(settings);
        QVERIFY(client.prepareConfigFile());
        QFile log(QFileInfo(client.configFilePath()).absolutePath() + QStringLiteral("/log.bin"));
        QVERIFY(log.open(QIODevice::WriteOnly));
        log.write(header(2) + record(1700000000123456789LL, "Starting") + record(1700000001000000000LL, "Handshake done") + record(0, "slot", true));
        log.close();
        QVERIFY(client.startCommunicationServer());
        QTcpSocket service;
        service.connectToHost(QStringLiteral("127.0.0.1"), client.managementPort());
        QVERIFY(service.waitForConnected(5000));
        QSignalSpy state(&client, &VpnClient::connectionStateChanged);
        QSignalSpy bytes(&client, &VpnClient::byteCountChanged);
        MessageCapture capture;

        service.write(">STATE:CONNECTED\n>BYTECOUNT:1.5 KiB, 2 MiB\n");
        QTRY_COMPARE(bytes.count(), 1);
        QCOMPARE(client.state(), ConnectionState::Connected);
        QCOMPARE(bytes.first().at(0).toULongLong(), 1536ull);
        QCOMPARE(bytes.first().at(1).toULongLong(), 2097152ull);
        QVERIFY(capture.messages(QtInfoMsg).contains(QStringLiteral("WireGuardLogger: %1 Starting").arg(timeOf(1700000000))));
        QVERIFY(capture.messages(QtInfoMsg).contains(QStringLiteral("WireGuardLogger: %1 Handshake done").arg(timeOf(1700000001))));
        QVERIFY(capture.messages(QtInfoMsg).filter(QStringLiteral("BYTECOUNT")).isEmpty());

        // Three parts: the loop stops and the rest waits for more data.
        service.write(">BYTECOUNT:1 B, 2 B, 3 B\n>STATE:ERROR:Invalid key\n");
        QTest::qWait(200);
        QCOMPARE(bytes.count(), 1);
        QCOMPARE(client.state(), ConnectionState::Connected);
        service.write(">STATE:ERROR:a:b\n");
        QTRY_COMPARE(client.state(), ConnectionState::Error);
        QCOMPARE(state.last().at(1).toString(), QStringLiteral("Invalid key"));
        QCOMPARE(state.last().at(2).toBool(), true);

        service.write(">STATE:DISCONNECTED\n");
        QTRY_COMPARE(client.state(), ConnectionState::Disconnected);
    }

    void closedManagementConnectionIsADisconnect()
    {
        ManagedWireGuardClient client;
        QVERIFY(client.startCommunicationServer());
        QTcpSocket service;
        service.connectToHost(QStringLiteral("127.0.0.1"), client.managementPort());
        QVERIFY(service.waitForConnected(5000));
        service.write(">STATE:CONNECTED\n");
        QTRY_COMPARE(client.state(), ConnectionState::Connected);
        MessageCapture capture;
        service.disconnectFromHost();
        QTRY_COMPARE(client.state(), ConnectionState::Disconnected);
    }

    void logDecoding_data()
    {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("headerOk");
        QTest::newRow("header only") << header(0) << QStringList() << true;
        QTest::newRow("text without end") << header(1) + record(0, QByteArray(600, 'a'), false) << QStringList{timeOf(0) + QLatin1Char(' ') + QString(512, QLatin1Char('a'))} << true;
        QTest::newRow("count beyond the records") << header(5) + record(2000000000LL * 1000000000LL, "one") << QStringList{timeOf(2000000000) + QStringLiteral(" one")} << true;
        QTest::newRow("wrong magic") << QByteArray(8, '\0') + record(0, "x") << QStringList() << false;
        QTest::newRow("short") << header(1).left(6) << QStringList() << false;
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
        logger.readAvailable();
        QCOMPARE(readed.count(), 1);

        file.write(record(0, "appended"));
        file.flush();
        QTRY_VERIFY(capture.messages(QtInfoMsg).contains(QStringLiteral("WireGuardLogger: File '%1' changed").arg(path)));
        QTRY_VERIFY(capture.messages(QtCriticalMsg).contains(QStringLiteral("WireGuardLogger: Cannot read header!")));
        QCOMPARE(readed.count(), 1);

        logger.setFileName(environment.root() + QStringLiteral("/missing.bin"));
        QVERIFY(capture.messages(QtCriticalMsg).contains(QStringLiteral("WireGuardLogger: Can't open file '%1'!").arg(environment.root() + QStringLiteral("/missing.bin"))));
    }
};

QTEST_GUILESS_MAIN(TestWireGuardClient)
#include "tst_wireguard_client.moc"
