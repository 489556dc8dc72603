// The whole application against a provider that misbehaves: unreachable, failing, answering
// garbage, a broken or an oversized feed, or slower than the client waits. The client stays
// usable, says in its log what went wrong, keeps asking, and takes the feed once it is good again.
// Runs inside testbed/net/testbed-run, offscreen.
#include "message_capture.h"
#include "program_run.h"
#include "test_files.h"
#include "test_environment.h"
#include "tunnel_fixture.h"

#include "api/network_api.h"
#include "app/application.h"
#include "core/vpn_core.h"
#include "locations/location.h"
#include "locations/server_list_model.h"
#include "locations/server_list_models.h"

#include <QApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryFile>
#include <QtTest>

#include <memory>

namespace {

const char feedPath[] = "/feeds/serverinfo.xml";
const QString unreachable = QStringLiteral("unreachable");

QString testbed(const char* name)
{
    return qEnvironmentVariable(name);
}

QString faultsFile()
{
    return testbed("VELMORA_TESTBED_PROVIDER_STATE") + QStringLiteral("/faults.json");
}

bool writeFault(const QJsonObject& rule)
{
    QFile file(faultsFile());
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(QJsonDocument(QJsonObject{{QLatin1String(feedPath), rule}}).toJson()) > 0;
}

// Only the client namespace's own routing table: the provider's address answers "prohibited".
bool blockProvider(bool block)
{
    return runProgram(QStringLiteral("ip"), {QStringLiteral("route"), block ? QStringLiteral("add") : QStringLiteral("del"), QStringLiteral("prohibit"),
                                             testbed("VELMORA_TESTBED_PROVIDER_IP") + QStringLiteral("/32")})
               .exitCode == 0;
}

} // namespace

class TestProviderFaultsE2e : public QObject
{
    Q_OBJECT

    TestEnvironment environment;
    std::unique_ptr<Application> application;
    QTemporaryFile oversizedFeed;

    int countriesListed() { return application->serverLists()->full()->serverList().size(); }

private slots:
    void initTestCase()
    {
        if (testbed("VELMORA_TESTBED_PROVIDER_STATE").isEmpty())
            QSKIP("needs the tunnel testbed (testbed/net/testbed-run)");
        QVERIFY(E2e::prepareApplicationTest(environment));

        // A feed just past what the client takes in.
        QVERIFY(oversizedFeed.open());
        QVERIFY(writeOversizedFeed(oversizedFeed, NetworkApi::maxReplyBytes));
        oversizedFeed.close();
        // The provider runs as root in another namespace but reads the same file system.
        QVERIFY(oversizedFeed.setPermissions(oversizedFeed.permissions() | QFileDevice::ReadOther));
    }

    void cleanup()
    {
        application.reset();
        QFile::remove(faultsFile());
        blockProvider(false);
    }

    void feedFaults_data()
    {
        QTest::addColumn<QJsonObject>("fault");
        QTest::addColumn<QString>("said");
        QTest::addColumn<bool>("retried");
        QTest::newRow("unreachable") << QJsonObject{{unreachable, true}} << "NetworkApi: 'Serverlist', error:" << true;
        QTest::newRow("server error") << QJsonObject{{"status", 500}} << "NetworkApi: 'Serverlist', error:" << true;
        QTest::newRow("connection dropped") << QJsonObject{{"drop", true}} << "NetworkApi: 'Serverlist', error:" << true;
        QTest::newRow("garbage") << QJsonObject{{"body", "\xff\xfe<<<>>> garbage"}} << "NetworkApi: Request 'Serverlist', 0 servers in 0 countries" << true;
        QTest::newRow("malformed") << QJsonObject{{"body", "<?xml version=\"1.0\"?><serverList><server visible=\"1\" ip=10.201.1.2/></serverList>"}}
                                   << "Cannot parse XML" << true;
        QTest::newRow("oversized") << QJsonObject{{"body_file", oversizedFeed.fileName()}} << "reply is larger than" << true;
        // Past the client's 20 s: the request is given up, then asked again.
        QTest::newRow("slow") << QJsonObject{{"delay", (NetworkApi::replyTimeoutMs + 1500) / 1000.0}} << "cancelled by timer" << false;
    }

    void feedFaults()
    {
        QFETCH(QJsonObject, fault);
        QFETCH(QString, said);
        QFETCH(bool, retried);
        if (fault.contains(unreachable))
            QVERIFY(blockProvider(true));
        else
            QVERIFY(writeFault(fault));

        application = std::make_unique<Application>(*qobject_cast<QApplication*>(QCoreApplication::instance()));
        // After the application, whose logger is a new one each time.
        MessageCapture capture;
        // The client asks again after 20 s; a shorter pause keeps the test short.
        application->setServerListRetryDelay(1000);
        QVERIFY(application->init());
        const auto saidCount = [&] { return capture.all().filter(said).size(); };
        QTRY_VERIFY2_WITH_TIMEOUT(saidCount() >= (retried ? 2 : 1), qPrintable(capture.all().join(QLatin1Char(10)).right(3000)),
                                  NetworkApi::replyTimeoutMs + 15000);
        QCOMPARE(countriesListed(), 0);
        // Still usable meanwhile: disconnected, nothing in the way of a choice.
        QCOMPARE(application->connectionController()->state(), ConnectionState::Disconnected);
        QVERIFY(!application->serviceErrorDetected());

        QFile::remove(faultsFile());
        blockProvider(false);
        QTRY_COMPARE_WITH_TIMEOUT(countriesListed(), 4, NetworkApi::replyTimeoutMs + 15000);
        QVERIFY(!capture.all().filter(QStringLiteral("NetworkApi: Request 'Serverlist', 4 servers in 4 countries")).isEmpty());
    }
};

QTEST_MAIN(TestProviderFaultsE2e)
#include "tst_provider_faults_e2e.moc"
