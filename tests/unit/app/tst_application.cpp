// The application object in one process with the offscreen platform: start-up without the
// service, the server list's way to the models, the recommended servers, the language switch and
// quitting while a tunnel does not go down.
#include "dns_fixture.h"
#include "message_capture.h"
#include "test_environment.h"

#include "app/application.h"
#include "base/logger.h"
#include "api/wireguard_account.h"
#include "core/vpn_core.h"
#include "locations/server_list_model.h"
#include "settings/general_settings.h"
#include "vpn/vpn_client.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// A tunnel that comes up to Connecting and never goes down.
class StuckClient : public VpnClient
{
public:
    explicit StuckClient(QObject* parent)
        : VpnClient(QStringLiteral("openvpn"), 0, parent)
    {
    }

    bool connectToServer() override
    {
        emit connectionStateChanged(ConnectionState::Connecting, QString(), false, QString());
        return true;
    }
    bool disconnectFromServer() override { return true; }
    QString executablePath() const override { return QString(); }
    QString configTemplatePath() const override { return QString(); }
    QStringList transitionLines() const override { return {}; }
};

Server server(const QString& ip, const QString& country, const QString& city)
{
    Server result;
    result.ip = ip;
    result.countryCode = country;
    result.city = city;
    result.name = country.toLower() + QLatin1Char('-') + city.toLower();
    return result;
}

QStringList ips(const Servers& servers)
{
    QStringList result;
    for (const Server& s : servers)
        result.append(s.ip);
    return result;
}

// The delegates of a view are its content item's visual children, not its QObject children.
QQuickItem* itemNamed(QQuickItem* item, const QString& name)
{
    if (!item || item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = itemNamed(child, name))
            return found;
    }
    return nullptr;
}

} // namespace

class TestApplication : public QObject
{
    Q_OBJECT

    TestEnvironment environment;
    QTemporaryDir toolRuns;
    std::unique_ptr<MessageCapture> startCapture;
    std::unique_ptr<Application> application;

    ServerListModel* full() { return application->serverLists()->full(); }
    ServerListModel* recommended() { return application->serverLists()->recommended(); }

private slots:
    void initTestCase()
    {
        DnsFixture::addAdapters();
        // The offscreen platform has no OpenGL for the pages.
        qputenv("QT_QUICK_BACKEND", "software");
        // Only this test's own processes count: no service runs among them.
        qputenv("VELMORA_WINSTANDIN_PROCESS_ROOT", QByteArray::number(QCoreApplication::applicationPid()));
        // The Windows tools this process runs, in order.
        qputenv("VELMORA_WINSTANDIN_LOG", QFile::encodeName(toolRuns.filePath(QStringLiteral("tools.log"))));
        GeneralSettings::instance()->setLanguage(QStringLiteral("en"));
        // The logger takes over the message handler when it starts; the capture comes after it.
        Logger::instance();
        startCapture = std::make_unique<MessageCapture>();
        application = std::make_unique<Application>(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    }

    void startsWithoutTheService()
    {
        QVERIFY2(application->init(), qPrintable(startCapture->messages(QtCriticalMsg).join(QLatin1Char('\n'))));
        // The window first: the installation's checks wait for its first frame.
        QVERIFY(!application->startChecked());
        QVERIFY(startCapture->messages(QtCriticalMsg).filter(QStringLiteral("vpn-service")).isEmpty());
        // No Windows tool runs before the window: each takes up to seconds there (the settings'
        // default transport asks the drivers only when first read).
        const auto toolsRun = [this] {
            QFile log(toolRuns.filePath(QStringLiteral("tools.log")));
            return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
        };
        QCOMPARE(toolsRun(), QString());
        QTRY_VERIFY(application->startChecked());
        QVERIFY2(toolsRun().contains(QStringLiteral("driverquery /V")), qPrintable(toolsRun()));
        QVERIFY(startCapture->messages(QtCriticalMsg).contains(QStringLiteral("Application: vpn-service is running: false")));
        QVERIFY(startCapture->messages(QtInfoMsg).contains(QStringLiteral("ServiceController: Force quit")));
        QVERIFY(application->serviceErrorDetected());
        const QList<QObject*> roots = application->qmlEngine()->rootObjects();
        QCOMPARE(roots.size(), 1);
        QVERIFY(qobject_cast<QQuickWindow*>(roots.first()));
        // The splash's logo is read off the GUI thread and shows while the splash is up.
        QObject* logo = roots.first()->findChild<QObject*>(QStringLiteral("splashLogo"));
        QVERIFY(logo);
        QTRY_COMPARE(logo->property("status").toInt(), 1); // Image.Ready
        QVERIFY(logo->property("paintedWidth").toReal() > 0);
        QVERIFY(roots.first()->findChild<QObject*>(QStringLiteral("splashScreen"))->property("visible").toBool());
        // The page was told, and its connect button stays off.
        QCOMPARE(roots.first()->property("criticalServiceError").toBool(), true);
        // The pages are made behind the splash: a window never shown gets them when it ends.
        QObject* button = nullptr;
        QTRY_VERIFY((button = roots.first()->findChild<QObject*>(QStringLiteral("connectButton"))));
        QCOMPARE(button->property("enabled").toBool(), false);
    }

    // The connection's figures tick only while the window can show them.
    void figuresFollowTheWindow()
    {
        auto* window = qobject_cast<QQuickWindow*>(application->qmlEngine()->rootObjects().first());
        VpnCore* core = application->connectionController();
        QVERIFY(window && window->isVisible());
        QVERIFY(core->figuresShown());
        window->hide();
        QVERIFY(!core->figuresShown());
        window->showMinimized();
        QTRY_COMPARE(window->visibility(), QWindow::Minimized);
        QVERIFY(!core->figuresShown());
        window->showNormal();
        QTRY_VERIFY(core->figuresShown());
    }

    // The sign-in page's eye button switches the password between hidden and shown, and says which.
    void passwordCanBeShown()
    {
        QObject* root = application->qmlEngine()->rootObjects().first();
        QObject* field = root->findChild<QObject*>(QStringLiteral("passwordField"));
        QObject* button = root->findChild<QObject*>(QStringLiteral("showPasswordButton"));
        QVERIFY(field);
        QVERIFY(button);
        const int normal = 0;
        const int password = 2;
        QCOMPARE(field->property("echoMode").toInt(), password);
        QCOMPARE(button->property("text").toString(), QStringLiteral("Show password"));
        QCOMPARE(button->property("focusPolicy").toInt(), int(Qt::StrongFocus));
        QVERIFY(QMetaObject::invokeMethod(button, "clicked"));
        QCOMPARE(field->property("echoMode").toInt(), normal);
        QCOMPARE(button->property("text").toString(), QStringLiteral("Hide password"));
        QVERIFY(QMetaObject::invokeMethod(button, "clicked"));
        QCOMPARE(field->property("echoMode").toInt(), password);
    }

    // About's second page lists what is shipped, each with its licence, as plain text.
    void aboutListsTheLicences()
    {
        QObject* root = application->qmlEngine()->rootObjects().first();
        QObject* factory = root->findChild<QObject*>(QStringLiteral("dialogFactory"));
        QVERIFY(factory);
        QVariant opened;
        MessageCapture capture;
        QVERIFY(QMetaObject::invokeMethod(factory, "open", Q_RETURN_ARG(QVariant, opened), Q_ARG(QVariant, QStringLiteral("NAboutDialog"))));
        QObject* dialog = opened.value<QObject*>();
        QVERIFY(dialog);
        QObject* list = dialog->findChild<QObject*>(QStringLiteral("licenceList"));
        QVERIFY(list);
        QCOMPARE(list->property("visible").toBool(), false);
        QVERIFY(QMetaObject::invokeMethod(dialog->findChild<QObject*>(QStringLiteral("aboutLicencesButton")), "clicked"));
        QCOMPARE(dialog->property("title").toString(), QStringLiteral("Licences"));
        QCOMPARE(list->property("visible").toBool(), true);
        QCOMPARE(list->property("count").toInt(), 7);
        // The rows are made at the list's layout, which a window never shown here does not run.
        QVERIFY(QMetaObject::invokeMethod(list, "forceLayout"));
        QObject* qt = itemNamed(list->property("contentItem").value<QQuickItem*>(), QStringLiteral("licenceName_0"));
        QVERIFY(qt);
        QCOMPARE(qt->property("text").toString(), QStringLiteral("Qt, version %1").arg(QString::fromLatin1(qVersion())));
        QCOMPARE(qt->property("textFormat").toInt(), int(Qt::PlainText));
        QVERIFY(QMetaObject::invokeMethod(dialog, "close"));
        QTRY_COMPARE(dialog->property("title").toString(), QStringLiteral("About"));
        // The offline start's own requests warn meanwhile; only the pages' warnings count here.
        const QStringList warnings = capture.messages(QtWarningMsg).filter(QStringLiteral("qrc:/qml/"));
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    void emptyServerListIsAskedAgain()
    {
        application->setServerListRetryDelay(50);
        MessageCapture capture;
        application->onRequestServerListFinished(Servers());
        QCOMPARE(full()->rowCount(), 0);
        // The new request goes out and fails here: there is no backend in this network.
        QTRY_VERIFY_WITH_TIMEOUT(!capture.messages(QtWarningMsg).filter(QStringLiteral("NetworkApi: 'Serverlist'")).isEmpty(), 20000);
        QCOMPARE(full()->rowCount(), 0);
    }

    void serverListReachesTheModels()
    {
        const Servers servers{server(QStringLiteral("127.0.3.1"), QStringLiteral("SE"), QStringLiteral("Stockholm")),
                              server(QStringLiteral("127.0.3.2"), QStringLiteral("DE"), QStringLiteral("Berlin")),
                              server(QStringLiteral("127.0.3.3"), QStringLiteral("DE"), QStringLiteral("Munich")),
                              server(QStringLiteral("127.0.3.4"), QStringLiteral("AT"), QStringLiteral("Vienna"))};
        application->onRequestServerListFinished(servers);
        QCOMPARE(full()->rowCount(), 3);
        QCOMPARE(ips(full()->serverList()), ips(servers));

        application->onLastPingRequestFinished({QStringLiteral("127.0.3.3:12"), QStringLiteral("127.0.3.2:15"),
                                                QStringLiteral("127.0.3.1:30"), QStringLiteral("127.0.3.4:100000")});
        QCOMPARE(recommended()->rowCount(), 3);
        QStringList shown;
        for (int row = 0; row < recommended()->rowCount(); ++row)
            shown.append(recommended()->data(recommended()->index(row), ServerListModel::City).toString());
        QCOMPARE(shown, QStringList({QStringLiteral("Munich"), QStringLiteral("Stockholm"), QStringLiteral("Vienna")}));
    }

    void trayMessage_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("city");
        QTest::addColumn<bool>("known");
        QTest::addColumn<QString>("message");
        QTest::newRow("connected") << int(ConnectionState::Connected) << "Berlin" << true << "Connected to Germany, Berlin over OpenVPN (TCP)";
        QTest::newRow("connected, no city") << int(ConnectionState::Connected) << "" << true << "Connected to Germany over OpenVPN (TCP)";
        QTest::newRow("disconnected") << int(ConnectionState::Disconnected) << "Berlin" << true << "Disconnected from Germany, Berlin";
        QTest::newRow("disconnected, never connected") << int(ConnectionState::Disconnected) << "" << false << "Disconnected";
        QTest::newRow("connecting says nothing") << int(ConnectionState::Connecting) << "Berlin" << true << "";
    }

    void trayMessage()
    {
        QFETCH(int, state);
        QFETCH(QString, city);
        QFETCH(bool, known);
        QFETCH(QString, message);
        const Server connected = known ? server(QStringLiteral("10.0.0.1"), QStringLiteral("DE"), city) : Server();
        QCOMPARE(Application::trayMessage(ConnectionState::Id(state), connected, NetworkProtocol::OpenVpnTcp), message);
    }

    // The probes' answers as the lists show them; what is not an answer is left out.
    void latenciesOfTheProbes()
    {
        const QHash<QString, int> latencies = Application::latenciesOf(
            {QStringLiteral("192.0.2.1:23"), QStringLiteral("192.0.2.2:100000"), QStringLiteral("192.0.2.3:fast"),
             QStringLiteral("192.0.2.4"), QStringLiteral("192.0.2.5:0")});
        const QHash<QString, int> expected{{QStringLiteral("192.0.2.1"), 23}, {QStringLiteral("192.0.2.2"), ServerListModel::noAnswer},
                                           {QStringLiteral("192.0.2.5"), 0}};
        QCOMPARE(latencies, expected);
    }

    void recommendedServers_data()
    {
        QTest::addColumn<QStringList>("pings");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("ping order") << QStringList{"10.0.0.3:5", "10.0.0.1:9"} << 8 << QStringList{"10.0.0.3", "10.0.0.1"};
        QTest::newRow("one per country, the first answer") << QStringList{"10.0.0.2:5", "10.0.0.1:6", "10.0.0.3:7"} << 8
                                                           << QStringList{"10.0.0.2", "10.0.0.3"};
        QTest::newRow("unknown and malformed entries") << QStringList{"10.9.9.9:1", "garbage", "", ":3", "10.0.0.1:4"} << 8
                                                       << QStringList{"10.0.0.1"};
        QTest::newRow("at most the limit") << QStringList{"10.0.0.1:1", "10.0.0.3:2", "10.0.0.4:3", "10.0.0.5:4"} << 2
                                           << QStringList{"10.0.0.1", "10.0.0.3"};
        QTest::newRow("nothing answered") << QStringList{} << 8 << QStringList{};
    }

    void recommendedServers()
    {
        QFETCH(QStringList, pings);
        QFETCH(int, limit);
        QFETCH(QStringList, expected);
        const Servers servers{server(QStringLiteral("10.0.0.1"), QStringLiteral("DE"), QStringLiteral("Berlin")),
                              server(QStringLiteral("10.0.0.2"), QStringLiteral("DE"), QStringLiteral("Munich")),
                              server(QStringLiteral("10.0.0.3"), QStringLiteral("FR"), QStringLiteral("Paris")),
                              server(QStringLiteral("10.0.0.4"), QStringLiteral("NL"), QStringLiteral("Amsterdam")),
                              server(QStringLiteral("10.0.0.5"), QStringLiteral("SE"), QStringLiteral("Stockholm"))};
        QCOMPARE(ips(Application::recommendedServers(servers, pings, limit)), expected);
    }

    void eightCountriesAtMost()
    {
        Servers servers;
        QStringList pings;
        const QStringList countries{"AT", "BE", "CH", "DE", "ES", "FR", "GB", "IT", "NL", "SE"};
        for (int i = 0; i < countries.size(); ++i) {
            servers.append(server(QStringLiteral("10.1.0.%1").arg(i + 1), countries.at(i), QStringLiteral("City")));
            pings.append(QStringLiteral("10.1.0.%1:%2").arg(i + 1).arg(i + 1));
        }
        QCOMPARE(Application::recommendedServers(servers, pings).size(), 8);
    }

    void languageSwitch()
    {
        GeneralSettings* settings = GeneralSettings::instance();
        settings->setLanguage(QStringLiteral("es"));
        QCOMPARE(QCoreApplication::translate("Application", "Disconnected"), QStringLiteral("Desconectado"));
        settings->setLanguage(QStringLiteral("fr"));
        QCOMPARE(QCoreApplication::translate("Application", "Disconnected"), QStringLiteral("Déconnecté"));
        settings->setLanguage(QStringLiteral("en"));
        QCOMPARE(QCoreApplication::translate("Application", "Disconnected"), QStringLiteral("Disconnected"));

        // A language without a file stays in English with a warning.
        MessageCapture capture;
        application->onLanguageChanged(QStringLiteral("ru"));
        QVERIFY(!capture.messages(QtWarningMsg).filter(QStringLiteral("Application: Can't install translator for language: 'ru' from '")).isEmpty());
        QCOMPARE(QCoreApplication::translate("Application", "Disconnected"), QStringLiteral("Disconnected"));
    }

    // A failed account request (there is no backend here) is no sign-out: the account shown and
    // the signed-in state stay, the request is made again a few times, then the user is told.
    void failedAccountRequestIsNoSignOut()
    {
        GeneralSettings* settings = GeneralSettings::instance();
        settings->setUserName(QStringLiteral("alice"));
        settings->setPassword(QStringLiteral("secret"));
        WireGuardAccount known;
        known.id = 7;
        known.username = QStringLiteral("alice");
        application->onApiRequestWireGuardAccountFinished(known);
        QCOMPARE(application->account()->userName(), QStringLiteral("alice"));

        application->setAccountRetryDelay(50);
        QSignalSpy logged(application.get(), &Application::userLogged);
        MessageCapture capture;
        application->requestWirequardData();
        const auto failures = [&capture] { return capture.messages(QtWarningMsg).filter(QStringLiteral("Application: The account could not be fetched")).size(); };
        QTRY_COMPARE_WITH_TIMEOUT(failures(), 1 + Application::accountRetries, 30000);
        QTest::qWait(300);
        QCOMPARE(failures(), 1 + Application::accountRetries);
        QCOMPARE(capture.messages(QtInfoMsg).filter(QStringLiteral("Application: Asking for the account again")).size(), Application::accountRetries);
        QCOMPARE(logged.count(), 0);
        QCOMPARE(application->account()->userName(), QStringLiteral("alice"));
    }

    // Runs last: it ends the application.
    void quittingWhileConnectingWaitsForAWhile()
    {
        GeneralSettings* settings = GeneralSettings::instance();
        settings->setUserName(QStringLiteral("user"));
        settings->setPassword(QStringLiteral("secret"));
        settings->setNetworkProtocol(NetworkProtocol::OpenVpnUdp);
        VpnCore* core = application->connectionController();
        core->setClientFactory([](NetworkProtocol::Value, QObject* parent) -> VpnClient* { return new StuckClient(parent); });
        core->setVpnServerIp(QStringLiteral("127.0.3.9"), QStringLiteral("Loopback"));
        core->connectToVpn();
        QCOMPARE(core->state(), ConnectionState::Connecting);

        MessageCapture capture;
        QElapsedTimer quitting;
        quitting.start();
        application.reset();
        // It gave the tunnel its five seconds to go down, and no more than a bounded while.
        QVERIFY2(quitting.elapsed() >= 4500, qPrintable(QString::number(quitting.elapsed())));
        QVERIFY2(quitting.elapsed() < 20000, qPrintable(QString::number(quitting.elapsed())));
        const QStringList info = capture.messages(QtInfoMsg);
        const int waiting = info.indexOf(QStringLiteral("Application: Waiting for a disconnection.."));
        QVERIFY(waiting >= 0);
        QVERIFY(info.indexOf(QStringLiteral("Application: Stopped")) > waiting);
    }

    // Quit on the splash, before the installation's checks ran: nothing is asked of the
    // service, and the way out is the usual one.
    void quitBeforeTheChecks()
    {
        MessageCapture capture;
        {
            Application early(*qobject_cast<QApplication*>(QCoreApplication::instance()));
            QVERIFY(early.init());
            QVERIFY(!early.startChecked());
        }
        QVERIFY(capture.all().filter(QStringLiteral("vpn-service is running")).isEmpty());
        QVERIFY(capture.messages(QtInfoMsg).contains(QStringLiteral("Application: Stopped")));
        // No check left behind fires after the application is gone.
        QTest::qWait(Application::startChecksLatestMs + 200);
        QVERIFY(capture.all().filter(QStringLiteral("vpn-service is running")).isEmpty());
    }

    // Without a usable adapter the program cannot work: the checks say so after the window
    // showed, hide it and end the start.
    void startFailsWithoutAdapters()
    {
        environment.clearRegistry();
        MessageCapture capture;
        Application withoutAdapters(*qobject_cast<QApplication*>(QCoreApplication::instance()));
        QSignalSpy failed(&withoutAdapters, &Application::startFailed);
        QVERIFY(withoutAdapters.init());
        QTRY_VERIFY(withoutAdapters.startChecked());
        QCOMPARE(failed.count(), 1);
        QVERIFY(capture.messages(QtCriticalMsg).contains(QStringLiteral("Application: Cannot find usable network interfaces!")));
        auto* window = qobject_cast<QWindow*>(withoutAdapters.qmlEngine()->rootObjects().first());
        QVERIFY(window && !window->isVisible());
        // Nothing was asked of the service or the provider.
        QVERIFY(capture.all().filter(QStringLiteral("vpn-service is running")).isEmpty());
    }
};

QTEST_MAIN(TestApplication)
#include "tst_application.moc"
