// The pages with the real application object against the testbed: items found by their object
// names and clicked like a user would. Runs inside testbed/net/testbed-run, offscreen.
#include "dns_fixture.h"
#include "test_environment.h"

#include "app/application.h"
#include "app/general_settings.h"
#include "core/vpn_core.h"
#include "diagnostics/logger.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <memory>

namespace {

const int tunnelTimeout = 60000;

QString testbed(const char* name)
{
    return qEnvironmentVariable(name);
}

} // namespace

class TestUiE2e : public QObject
{
    Q_OBJECT

    TestEnvironment environment;
    std::unique_ptr<Application> application;

    QQuickWindow* window() const
    {
        const QList<QObject*> roots = application->qmlEngine()->rootObjects();
        return roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(roots.first());
    }

    // Views make their delegates without a QObject parent, so the search follows the items.
    static QQuickItem* findItem(QQuickItem* from, const QString& name)
    {
        if (!from)
            return nullptr;
        if (from->objectName() == name)
            return from;
        const QList<QQuickItem*> children = from->childItems();
        for (QQuickItem* child : children) {
            if (QQuickItem* found = findItem(child, name))
                return found;
        }
        return nullptr;
    }

    // The item of that name, inside the named one when the same row stands in several lists.
    QQuickItem* item(const QString& name, const QString& within = QString()) const
    {
        QQuickWindow* main = window();
        if (!main)
            return nullptr;
        QQuickItem* scope = main->contentItem();
        if (!within.isEmpty())
            scope = findItem(scope, within);
        QQuickItem* found = findItem(scope, name);
        // Items of popups and overlays hang off the window object.
        if (!found && within.isEmpty())
            found = main->findChild<QQuickItem*>(name);
        return found;
    }

    static bool shown(QQuickItem* target)
    {
        for (QQuickItem* up = target; up; up = up->parentItem()) {
            if (!up->isVisible() || up->opacity() == 0)
                return false;
        }
        return target != nullptr;
    }

    bool shown(const QString& name, const QString& within = QString()) const { return shown(item(name, within)); }

    // Visible all the way up, enabled and not covered: what a user could click.
    bool clickable(const QString& name, const QString& within = QString()) const
    {
        QQuickItem* target = item(name, within);
        if (!target || !target->isEnabled() || !shown(target))
            return false;
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QQuickItem* top = window()->contentItem()->childAt(centre.x(), centre.y());
        return top != nullptr;
    }

    bool click(const QString& name, const QString& within = QString())
    {
        QElapsedTimer waited;
        waited.start();
        while (!clickable(name, within) && waited.elapsed() < 20000)
            QTest::qWait(50);
        if (!clickable(name, within))
            return false;
        QQuickItem* target = item(name, within);
        const QPoint centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
        QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, centre);
        return true;
    }

    void type(const QString& name, const QString& text)
    {
        QQuickItem* field = item(name);
        QVERIFY2(field, qPrintable(name));
        field->setProperty("text", text);
    }

    QString text(const QString& name) const
    {
        QQuickItem* target = item(name);
        return target ? target->property("text").toString() : QStringLiteral("<no %1>").arg(name);
    }

private slots:
    void initTestCase()
    {
        if (testbed("VELMORA_TESTBED_SERVER_IP").isEmpty())
            QSKIP("needs the tunnel testbed (testbed/net/testbed-run)");
        QVERIFY(environment.shareInheritedProgramData());
        DnsFixture::addAdapters();
        qputenv("QT_QUICK_BACKEND", "software");
        QCoreApplication::setOrganizationName(QStringLiteral("VPN"));
        QCoreApplication::setApplicationName(QStringLiteral("Velmora"));
        Logger::instance();
        application = std::make_unique<Application>(*qobject_cast<QApplication*>(QCoreApplication::instance()));
        QVERIFY(application->init());
        QVERIFY(!application->serviceErrorDetected());
        QVERIFY(window());
        QTRY_VERIFY_WITH_TIMEOUT(window()->isVisible(), 10000);
    }

    void signIn_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("error");
        QTest::newRow("empty fields") << "" << "" << "The username or password is not correct";
        // The backend's own text, whatever it is.
        QTest::newRow("wrong password") << testbed("VELMORA_TESTBED_USER") << "wrong" << "";
    }

    void signIn()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, error);
        type(QStringLiteral("userNameField"), user);
        type(QStringLiteral("passwordField"), password);
        QVERIFY(click(QStringLiteral("loginButton")));
        if (error.isEmpty())
            QTRY_VERIFY_WITH_TIMEOUT(!text(QStringLiteral("loginErrorText")).isEmpty(), 30000);
        else
            QTRY_COMPARE(text(QStringLiteral("loginErrorText")), error);
        QTest::qWait(200);
        QVERIFY(item(QStringLiteral("initialSetup"))->isVisible());
        QVERIFY(!GeneralSettings::instance()->vaildCredentials());
    }

    void signInWithTheRightPassword()
    {
        type(QStringLiteral("userNameField"), testbed("VELMORA_TESTBED_USER"));
        type(QStringLiteral("passwordField"), testbed("VELMORA_TESTBED_PASSWORD"));
        QVERIFY(click(QStringLiteral("loginButton")));
        QTRY_VERIFY_WITH_TIMEOUT(!item(QStringLiteral("initialSetup"))->isVisible(), 30000);
        QCOMPARE(GeneralSettings::instance()->userName(), testbed("VELMORA_TESTBED_USER"));
        QCOMPARE(GeneralSettings::instance()->password(), testbed("VELMORA_TESTBED_PASSWORD"));
    }

    void connectAndDisconnectFromTheButton()
    {
        GeneralSettings* settings = GeneralSettings::instance();
        settings->setNetworkProtocol(NetworkProtocol::OpenVpnUdp);
        settings->setUdpPortIndex(GeneralSettings::allUdpPorts().indexOf(1194));
        VpnCore* core = application->connectionController();
        // The nearest server is chosen once the feed and the pings are in.
        QTRY_VERIFY_WITH_TIMEOUT(!core->currentServer().ip.isEmpty(), 30000);

        QVERIFY(click(QStringLiteral("connectButton")));
        QTRY_COMPARE_WITH_TIMEOUT(core->state(), ConnectionState::Connected, tunnelTimeout);
        const QString server = core->currentServer().ip;
        QTRY_VERIFY_WITH_TIMEOUT(text(QStringLiteral("currentIpText")).contains(server), 30000);
        QVERIFY(!text(QStringLiteral("currentLocation")).isEmpty());
        const QString started = text(QStringLiteral("onlineTimeText"));
        QTRY_VERIFY_WITH_TIMEOUT(text(QStringLiteral("onlineTimeText")) != started, 5000);

        QVERIFY(click(QStringLiteral("connectButton")));
        QTRY_COMPARE_WITH_TIMEOUT(core->state(), ConnectionState::Disconnected, tunnelTimeout);
        QTRY_VERIFY_WITH_TIMEOUT(text(QStringLiteral("currentIpText")).contains(testbed("VELMORA_TESTBED_CLIENT_IP")), 30000);
    }

    void anotherServerFromTheListWhileConnected()
    {
        VpnCore* core = application->connectionController();
        QVERIFY(click(QStringLiteral("connectButton")));
        QTRY_COMPARE_WITH_TIMEOUT(core->state(), ConnectionState::Connected, tunnelTimeout);
        const QString second = testbed("VELMORA_TESTBED_SERVER2_IP");
        QVERIFY(core->currentServer().ip != second);

        QVERIFY(click(QStringLiteral("menuServerList")));
        QVERIFY(click(QStringLiteral("allServersTab")));
        const QString row = QStringLiteral("serverRow_") + second;
        QVERIFY(!shown(row, QStringLiteral("allServersList")));
        // Searching for the country's name opens it.
        type(QStringLiteral("serverSearchField"), QStringLiteral("Germ"));
        QVERIFY(click(row, QStringLiteral("allServersList")));
        QTRY_COMPARE_WITH_TIMEOUT(core->currentServer().ip, second, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(core->state() == ConnectionState::Connected && text(QStringLiteral("currentIpText")).contains(second),
                                 tunnelTimeout);
        type(QStringLiteral("serverSearchField"), QString());
        core->disconnectFromVpn();
        QTRY_COMPARE_WITH_TIMEOUT(core->state(), ConnectionState::Disconnected, tunnelTimeout);
    }

    void favouriteSurvivesARestart()
    {
        const QString second = testbed("VELMORA_TESTBED_SERVER2_IP");
        QVERIFY(click(QStringLiteral("menuServerList")));
        QVERIFY(click(QStringLiteral("recommendedTab")));
        QVERIFY(click(QStringLiteral("favoriteButton_") + second, QStringLiteral("recommendedList")));
        QTRY_VERIFY(GeneralSettings::instance()->favorites().size() == 1);
        QVERIFY(click(QStringLiteral("favoritesTab")));
        const QString row = QStringLiteral("serverRow_") + second;
        QTest::qWait(200);
        // The favourites section opens on a click on its header.
        if (!shown(row, QStringLiteral("favoritesList")))
            QVERIFY(click(QStringLiteral("favoritesHeaderRow"), QStringLiteral("favoritesList")));
        QTRY_VERIFY(shown(row, QStringLiteral("favoritesList")));
        // What the next start reads.
        QCOMPARE(GeneralSettings().favorites(), GeneralSettings::instance()->favorites());
    }

    void wideModeShowsTheSettingsBeside()
    {
        QVERIFY(click(QStringLiteral("menuSettings")));
        QTRY_VERIFY(shown(QStringLiteral("settingsPage")));
        QVERIFY(click(QStringLiteral("menuWideScreen")));
        QTRY_VERIFY(GeneralSettings::instance()->wideMode());
        QTRY_VERIFY(shown(QStringLiteral("settingsPage")) && shown(QStringLiteral("vpnPage")));
        QVERIFY(click(QStringLiteral("menuWideScreen")));
        QTRY_VERIFY(!GeneralSettings::instance()->wideMode());
        QTRY_VERIFY(!shown(QStringLiteral("settingsPage")));
    }

    void bugReportReachesTheProvider()
    {
        const QDir uploads(testbed("VELMORA_TESTBED_PROVIDER_STATE") + QStringLiteral("/feedback"));
        const int before = uploads.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
        QVERIFY(click(QStringLiteral("menuFeedback")));
        QTRY_VERIFY(shown(QStringLiteral("bugReportDialog")));
        type(QStringLiteral("feedbackTitleField"), QStringLiteral("The tunnel"));
        type(QStringLiteral("feedbackMessageField"), QStringLiteral("It works, but tell me more."));
        type(QStringLiteral("feedbackReplyToField"), QStringLiteral("alice@example.org"));
        item(QStringLiteral("feedbackAttachLogsCheckBox"))->setProperty("checked", true);
        QVERIFY(click(QStringLiteral("feedbackSendButton")));
        QTRY_COMPARE_WITH_TIMEOUT(uploads.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), before + 1, 30000);
        const QString folder = uploads.filePath(QString::number(before + 1));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(folder + QStringLiteral("/fields.json")), 30000);
        QFile fields(folder + QStringLiteral("/fields.json"));
        QVERIFY(fields.open(QIODevice::ReadOnly));
        QVERIFY(fields.readAll().contains("It works, but tell me more."));
        QVERIFY(!QDir(folder).entryList({QStringLiteral("*.zip")}, QDir::Files).isEmpty());
    }

    void cleanupTestCase() { application.reset(); }
};

QTEST_MAIN(TestUiE2e)
#include "tst_ui_e2e.moc"
