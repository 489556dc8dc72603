// The pages with the real application object against the testbed: items found by their object
// names and clicked like a user would. Runs inside testbed/net/testbed-run, offscreen.
#include "dns_fixture.h"
#include "test_environment.h"

#include "app/application.h"
#include "app/general_settings.h"
#include "core/vpn_core.h"
#include "diagnostics/logger.h"

#include <QApplication>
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

    QQuickItem* item(const QString& name) const
    {
        QQuickWindow* main = window();
        return main ? main->findChild<QQuickItem*>(name) : nullptr;
    }

    // Visible all the way up, enabled and not covered: what a user could click.
    bool clickable(const QString& name) const
    {
        QQuickItem* target = item(name);
        if (!target || !target->isEnabled())
            return false;
        for (QQuickItem* up = target; up; up = up->parentItem()) {
            if (!up->isVisible() || up->opacity() == 0)
                return false;
        }
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QQuickItem* top = window()->contentItem()->childAt(centre.x(), centre.y());
        return top != nullptr;
    }

    bool click(const QString& name)
    {
        QElapsedTimer waited;
        waited.start();
        while (!clickable(name) && waited.elapsed() < 20000)
            QTest::qWait(50);
        if (!clickable(name))
            return false;
        QQuickItem* target = item(name);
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

    void cleanupTestCase() { application.reset(); }
};

QTEST_MAIN(TestUiE2e)
#include "tst_ui_e2e.moc"
