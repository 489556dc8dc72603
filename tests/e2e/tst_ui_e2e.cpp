// The pages with the real application object against the testbed: items found by their object
// names and clicked like a user would. Runs inside testbed/net/testbed-run, offscreen.
#include "page_driver.h"
#include "test_environment.h"
#include "tunnel_fixture.h"

#include "app/application.h"
#include "core/vpn_core.h"
#include "locations/server_list_model.h"
#include "settings/general_settings.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QQmlContext>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <memory>

namespace {

// The limit for every connect and disconnect wait on the pages below, 60 s.
const int tunnelTimeout = 60000;

// Reads a variable set by the testbed runner; empty when unset, which initTestCase takes as the
// sign to skip.
QString testbed(const char* name)
{
    return qEnvironmentVariable(name);
}

// The nearest object name at or above the item.
QString namedAbove(QQuickItem* item)
{
    // Walks up the parent chain. With a null item, or no named item at or above it, the loop finds
    // nothing and the result is "(unnamed)".
    for (QQuickItem* up = item; up; up = up->parentItem()) {
        if (!up->objectName().isEmpty())
            return up->objectName();
    }
    return QStringLiteral("(unnamed)");
}

// The name a screen reader gets: the one given, else a button's own text.
QString accessibleName(QQuickItem* item)
{
    // The interface can be null, in which case the given name counts as empty. Only buttons fall
    // back to their text property, so any other item without a given name gets an empty string,
    // which tabCycle marks as NO NAME.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(item);
    const QString given = face ? face->text(QAccessible::Name) : QString();
    if (!given.isEmpty() || !item->inherits("QQuickAbstractButton"))
        return given;
    return item->property("text").toString();
}

// Shown click areas with no keyboard route: nothing at or above them takes the focus by Tab.
void collectMouseOnly(QQuickItem* item, QStringList& found)
{
    // An invisible or fully transparent item is skipped together with all its children, since
    // nothing under it can be clicked.
    if (!item->isVisible() || item->opacity() == 0)
        return;
    // Only enabled MouseAreas showing the pointing-hand cursor count as click areas. Any item at
    // or above one that takes focus on Tab makes it reachable; otherwise the nearest name above it
    // is reported.
    if (item->inherits("QQuickMouseArea") && item->isEnabled() && item->property("cursorShape").toInt() == Qt::PointingHandCursor) {
        bool reachable = false;
        for (QQuickItem* up = item; up && !reachable; up = up->parentItem())
            reachable = up->activeFocusOnTab();
        if (!reachable)
            found.append(namedAbove(item));
    }
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children)
        collectMouseOnly(child, found);
}

} // namespace

class TestUiE2e : public QObject
{
    Q_OBJECT

    TestEnvironment environment;
    // page is built on this application's QML engine, so every restart below resets page before
    // application and builds it again afterwards.
    std::unique_ptr<Application> application;
    std::unique_ptr<PageDriver> page;

private slots:
    // Qt Test runs these slots in the order they are declared, and they share one application, so
    // later tests build on earlier ones: the correct sign-in, for one, is what makes the
    // connection tests possible.
    void initTestCase()
    {
        if (testbed("VELMORA_TESTBED_SERVER_IP").isEmpty())
            QSKIP("needs the tunnel testbed (testbed/net/testbed-run)");
        QVERIFY(E2e::prepareApplicationTest(environment));
        application = std::make_unique<Application>(*qobject_cast<QApplication*>(QCoreApplication::instance()));
        QVERIFY(application->init());
        QTRY_VERIFY(application->startChecked());
        QVERIFY(!application->serviceErrorDetected());
        page = std::make_unique<PageDriver>(application->qmlEngine());
        QVERIFY(page->window());
        // The page driver needs the main window; it gets 10 s to become visible.
        QTRY_VERIFY_WITH_TIMEOUT(page->window()->isVisible(), 10000);
    }

    // An empty expected error stands for the backend's own message, which is only required to be
    // non-empty.
    void signIn_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("error");
        QTest::newRow("empty fields") << "" << "" << "Enter your user name and password";
        // The backend's own text, whatever it is.
        QTest::newRow("wrong password") << testbed("VELMORA_TESTBED_USER") << "wrong" << "";
    }

    void signIn()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, error);
        QVERIFY(page->type(QStringLiteral("userNameField"), user));
        QVERIFY(page->type(QStringLiteral("passwordField"), password));
        QVERIFY(page->click(QStringLiteral("loginButton")));
        if (error.isEmpty())
            QTRY_VERIFY_WITH_TIMEOUT(!page->text(QStringLiteral("loginErrorText")).isEmpty(), 30000);
        else
            QTRY_COMPARE(page->text(QStringLiteral("loginErrorText")), error);
        // A short pause after the error shows, so a late page change would still be caught by the
        // two checks that follow.
        QTest::qWait(200);
        QVERIFY(page->item(QStringLiteral("initialSetup"))->isVisible());
        // After a failed attempt the credentials must not be marked valid; vaildCredentials is the
        // setting's name as it stands.
        QVERIFY(!GeneralSettings::instance()->vaildCredentials());
    }

    void signInWithTheRightPassword()
    {
        QVERIFY(page->type(QStringLiteral("userNameField"), testbed("VELMORA_TESTBED_USER")));
        QVERIFY(page->type(QStringLiteral("passwordField"), testbed("VELMORA_TESTBED_PASSWORD")));
        // The checkbox is set through its property rather than clicked; rememberMe must then be
        // saved once the sign-in succeeds, and the next start relies on it.
        page->item(QStringLiteral("rememberMeCheckBox"))->setProperty("checked", true);
        QVERIFY(page->click(QStringLiteral("loginButton")));
        QTRY_VERIFY_WITH_TIMEOUT(!page->item(QStringLiteral("initialSetup"))->isVisible(), 30000);
        QTRY_VERIFY(GeneralSettings::instance()->rememberMe());
        QCOMPARE(GeneralSettings::instance()->userName(), testbed("VELMORA_TESTBED_USER"));
        QCOMPARE(GeneralSettings::instance()->password(), testbed("VELMORA_TESTBED_PASSWORD"));
    }

    // The testbed's servers answer after 20, 60, 100 and 140 ms (NL, DE, SE, CH): the list shows
    // each figure and orders the countries by it on request.
    void latencyOnEveryServer()
    {
        // The list model is taken from the QML context; the cast yields null if the property is
        // missing or of another type, which the next check catches.
        const auto* model = qobject_cast<QAbstractItemModel*>(
            application->qmlEngine()->rootContext()->contextProperty(QStringLiteral("serverListModel")).value<QObject*>());
        QVERIFY(model);
        QVERIFY(page->click(QStringLiteral("menuServerList")));
        QVERIFY(page->click(QStringLiteral("allServersTab")));
        const QString amsterdam = QStringLiteral("10.201.1.2");
        // Whether the Dutch country row is open carries over from earlier steps, so it is clicked
        // only when the Amsterdam server row is not already shown.
        if (!page->shown(QStringLiteral("serverRow_") + amsterdam, QStringLiteral("allServersList")))
            QVERIFY(page->click(QStringLiteral("countryRow_nl"), QStringLiteral("allServersList")));
        QTRY_VERIFY_WITH_TIMEOUT(page->text(QStringLiteral("latency_") + amsterdam).endsWith(QLatin1String(" ms")), 30000);
        // The latency text reads like "20 ms", and the part before the first space is parsed. A
        // text that is not a number gives 0, which fails the lower bound of 20 ms, the smallest
        // delay the testbed sets.
        const int figure = page->text(QStringLiteral("latency_") + amsterdam).section(QLatin1Char(' '), 0, 0).toInt();
        QVERIFY2(figure >= 20 && figure < 1000, qPrintable(QString::number(figure)));

        // Country rows are the ones flagged CountryServer; their names are collected in model row
        // order, which is the order the list shows.
        const auto countries = [&] {
            QStringList names;
            for (int row = 0; row < model->rowCount(); ++row) {
                if (model->index(row, 0).data(ServerListModel::CountryServer).toBool())
                    names.append(model->index(row, 0).data(ServerListModel::CountryName).toString());
            }
            return names;
        };
        // Unsorted, the list reads Germany, Netherlands, Sweden, Switzerland. Sorted by latency,
        // the Netherlands at 20 ms moves ahead of Germany at 60 ms; Sweden and Switzerland keep
        // their places. The second click restores the first order.
        QCOMPARE(countries(), (QStringList{"Germany", "Netherlands", "Sweden", "Switzerland"}));
        QVERIFY(page->click(QStringLiteral("sortByLatencySwitch")));
        QCOMPARE(countries(), (QStringList{"Netherlands", "Germany", "Sweden", "Switzerland"}));
        QVERIFY(page->click(QStringLiteral("sortByLatencySwitch")));
        QCOMPARE(countries(), (QStringList{"Germany", "Netherlands", "Sweden", "Switzerland"}));
        // Clicking the menu entry again leaves the list page, as everyLanguageFitsAndFollows also
        // does.
        QVERIFY(page->click(QStringLiteral("menuServerList")));
    }

    void connectAndDisconnectFromTheButton()
    {
        GeneralSettings* settings = GeneralSettings::instance();
        settings->setNetworkProtocol(NetworkProtocol::OpenVpnUdp);
        // The port is chosen by its index among all UDP ports, so 1194 must be one of them.
        settings->setUdpPortIndex(GeneralSettings::allUdpPorts().indexOf(1194));
        VpnCore* core = application->connectionController();
        // The nearest server is chosen once the feed and the pings are in.
        QTRY_VERIFY_WITH_TIMEOUT(!core->currentServer().ip.isEmpty(), 30000);

        QVERIFY(page->click(QStringLiteral("connectButton")));
        QTRY_COMPARE_WITH_TIMEOUT(core->state(), ConnectionState::Connected, tunnelTimeout);
        // The server chosen for the nearest location is the address the page must then show as the
        // current one.
        const QString server = core->currentServer().ip;
        QTRY_VERIFY_WITH_TIMEOUT(page->text(QStringLiteral("currentIpText")).contains(server), 30000);
        QVERIFY(!page->text(QStringLiteral("currentLocation")).isEmpty());
        QTRY_VERIFY(page->text(QStringLiteral("downloadRateText")).endsWith(QLatin1String("/s")));
        QCOMPARE(page->text(QStringLiteral("transportText")), QStringLiteral("Over OpenVPN (UDP)"));
        QVERIFY(page->shown(QStringLiteral("throughputGraph")));
        // The client's own check of the tunnel, with the testbed's provider.
        QTRY_COMPARE_WITH_TIMEOUT(page->text(QStringLiteral("protectionText")), QStringLiteral("Verified: address and DNS through the tunnel"), 30000);
        QVERIFY(page->shown(QStringLiteral("protectionText")));
        // Taken once shown; the poll below requires the online time to change within 5 s, which
        // shows that the counter ticks.
        const QString started = page->text(QStringLiteral("onlineTimeText"));
        QTRY_VERIFY_WITH_TIMEOUT(page->text(QStringLiteral("onlineTimeText")) != started, 5000);

        QVERIFY(page->click(QStringLiteral("connectButton")));
        // OpenVPN takes a moment to go; a press meanwhile only says so.
        QCOMPARE(core->state(), ConnectionState::Disconnecting);
        QVERIFY(page->click(QStringLiteral("connectButton")));
        // The tooltip is looked up by object name among the window's children; its text shows the
        // second press was answered with a notice.
        QObject* toolTip = page->window()->findChild<QObject*>(QStringLiteral("connectButtonToolTip"));
        QVERIFY(toolTip);
        QCOMPARE(toolTip->property("text").toString(), QStringLiteral("Disconnection in progress..."));
        QTRY_COMPARE_WITH_TIMEOUT(core->state(), ConnectionState::Disconnected, tunnelTimeout);
        // Back outside the tunnel, the page shows the client's own testbed address, and the
        // connected-only parts are gone.
        QTRY_VERIFY_WITH_TIMEOUT(page->text(QStringLiteral("currentIpText")).contains(testbed("VELMORA_TESTBED_CLIENT_IP")), 30000);
        QVERIFY(!page->shown(QStringLiteral("throughputGraph")));
        QVERIFY(!page->shown(QStringLiteral("protectionText")));
    }

    void anotherServerFromTheListWhileConnected()
    {
        VpnCore* core = application->connectionController();
        QVERIFY(page->click(QStringLiteral("connectButton")));
        QTRY_COMPARE_WITH_TIMEOUT(core->state(), ConnectionState::Connected, tunnelTimeout);
        const QString second = testbed("VELMORA_TESTBED_SERVER2_IP");
        // The test only shows a switch if the first connection went to a server other than the
        // second one.
        QVERIFY(core->currentServer().ip != second);

        QVERIFY(page->click(QStringLiteral("menuServerList")));
        QVERIFY(page->click(QStringLiteral("allServersTab")));
        const QString row = QStringLiteral("serverRow_") + second;
        QVERIFY(!page->shown(row, QStringLiteral("allServersList")));
        // A search that finds nothing says so.
        QVERIFY(page->type(QStringLiteral("serverSearchField"), QStringLiteral("no such place")));
        QTRY_VERIFY(page->shown(QStringLiteral("noResultsText")));
        // Searching for the country's name opens it.
        QVERIFY(page->type(QStringLiteral("serverSearchField"), QStringLiteral("Germ")));
        QVERIFY(!page->shown(QStringLiteral("noResultsText")));
        QVERIFY(page->click(row, QStringLiteral("allServersList")));
        QTRY_COMPARE_WITH_TIMEOUT(core->currentServer().ip, second, 10000);
        // One change from the old tunnel to the new: the page never reads as disconnected.
        QStringList stateTexts;
        QStringList addressTexts;
        QElapsedTimer waited;
        waited.start();
        while (!(core->state() == ConnectionState::Connected && core->switchingTo().isEmpty()
                 && page->text(QStringLiteral("currentIpText")).contains(second))
               && waited.elapsed() < tunnelTimeout) {
            for (const auto& [name, seen] : {std::make_pair(QStringLiteral("connectionStateText"), &stateTexts),
                                             std::make_pair(QStringLiteral("currentIpText"), &addressTexts)}) {
                const QString text = page->text(name);
                if (seen->isEmpty() || seen->last() != text)
                    seen->append(text);
            }
            QTest::qWait(5);
        }
        QVERIFY2(core->state() == ConnectionState::Connected, qPrintable(stateTexts.join(QLatin1String(" | "))));
        // The first text seen must already say it is switching, and "Not connected" must never
        // appear, so the page went straight from the old tunnel to the new one.
        QVERIFY2(stateTexts.first().startsWith(QLatin1String("Switching to ")), qPrintable(stateTexts.join(QLatin1String(" | "))));
        QVERIFY2(!stateTexts.contains(QStringLiteral("Not connected")), qPrintable(stateTexts.join(QLatin1String(" | "))));
        // The address shows "Checking..." between the tunnels and never the client's own address,
        // so at no point did the page report being outside a tunnel.
        QVERIFY2(addressTexts.contains(QStringLiteral("Checking...")), qPrintable(addressTexts.join(QLatin1String(" | "))));
        QVERIFY2(!addressTexts.contains(testbed("VELMORA_TESTBED_CLIENT_IP")), qPrintable(addressTexts.join(QLatin1String(" | "))));
        // Clearing the search leaves the full list for the tests that come after.
        QVERIFY(page->type(QStringLiteral("serverSearchField"), QString()));
        core->disconnectFromVpn();
        QTRY_COMPARE_WITH_TIMEOUT(core->state(), ConnectionState::Disconnected, tunnelTimeout);
    }

    // Another transport chosen while up: the page says it waits, and reconnecting takes it.
    void protocolChangedWhileConnected()
    {
        GeneralSettings* settings = GeneralSettings::instance();
        VpnCore* core = application->connectionController();
        core->connectToVpn();
        QTRY_COMPARE_WITH_TIMEOUT(core->state(), ConnectionState::Connected, tunnelTimeout);
        QVERIFY(!page->shown(QStringLiteral("reconnectNowButton")));
        settings->setNetworkProtocol(NetworkProtocol::OpenVpnTcp);
        // A transport other than the one in use, chosen while connected, brings up the reconnect
        // button; after reconnecting over TCP it is gone, and choosing UDP again brings it back.
        QTRY_VERIFY(page->shown(QStringLiteral("reconnectNowButton")));
        QVERIFY(page->click(QStringLiteral("reconnectNowButton")));
        QTRY_VERIFY_WITH_TIMEOUT(core->state() == ConnectionState::Connected && core->switchingTo().isEmpty(), tunnelTimeout);
        QCOMPARE(page->text(QStringLiteral("transportText")), QStringLiteral("Over OpenVPN (TCP)"));
        QVERIFY(!page->shown(QStringLiteral("reconnectNowButton")));
        settings->setNetworkProtocol(NetworkProtocol::OpenVpnUdp);
        QTRY_VERIFY(page->shown(QStringLiteral("reconnectNowButton")));
        core->disconnectFromVpn();
        QTRY_COMPARE_WITH_TIMEOUT(core->state(), ConnectionState::Disconnected, tunnelTimeout);
        // Disconnecting removes the notice even though the chosen transport still differs from the
        // one last used.
        QVERIFY(!page->shown(QStringLiteral("reconnectNowButton")));
    }

    // The automatic choice from the settings: the page says which transport it tries, then which
    // one it is over.
    void automaticTransportFromTheSettings()
    {
        GeneralSettings* settings = GeneralSettings::instance();
        VpnCore* core = application->connectionController();
        // After a connection, lastWorkingProtocol names the transport that worked, and the test
        // reads it back below; it is set to -1 here and again at the end.
        settings->setLastWorkingProtocol(-1);
        QVERIFY(page->click(QStringLiteral("menuSettings")));
        QTRY_VERIFY(page->shown(QStringLiteral("settingsPage")));
        QVERIFY(page->click(QStringLiteral("protocolAutomaticRadio")));
        QVERIFY(settings->automaticProtocol());
        // With the automatic choice the UDP port selector must be hidden.
        QVERIFY(!page->shown(QStringLiteral("udpPortComboBox")));
        QVERIFY(page->click(QStringLiteral("settingsBackButton")));
        QTRY_VERIFY(!page->shown(QStringLiteral("settingsPage")));

        QVERIFY(page->click(QStringLiteral("connectButton")));
        QStringList seen;
        QElapsedTimer waited;
        waited.start();
        // The transport text is sampled every 5 ms while connecting; empty and repeated values are
        // dropped, so seen holds each distinct text in the order it appeared.
        while (core->state() != ConnectionState::Connected && waited.elapsed() < tunnelTimeout) {
            const QString text = page->shown(QStringLiteral("transportText")) ? page->text(QStringLiteral("transportText")) : QString();
            if (!text.isEmpty() && (seen.isEmpty() || seen.last() != text))
                seen.append(text);
            QTest::qWait(5);
        }
        QCOMPARE(core->state(), ConnectionState::Connected);
        // The transport that worked, by name; the page must have tried it and must finally say it
        // is over it.
        const QString over = networkProtocolName(NetworkProtocol::Value(settings->lastWorkingProtocol()), false);
        QVERIFY2(!seen.isEmpty() && seen.first().startsWith(QLatin1String("Trying ")), qPrintable(seen.join(QLatin1String(" | "))));
        QVERIFY2(seen.contains(QStringLiteral("Trying %1...").arg(over)), qPrintable(seen.join(QLatin1String(" | "))));
        QTRY_COMPARE(page->text(QStringLiteral("transportText")), QStringLiteral("Over %1").arg(over));
        core->disconnectFromVpn();
        QTRY_COMPARE_WITH_TIMEOUT(core->state(), ConnectionState::Disconnected, tunnelTimeout);
        // Saved so that later tests and the restarts below start from a fixed transport instead of
        // the automatic choice.
        settings->setAutomaticProtocol(false);
        settings->setLastWorkingProtocol(-1);
        settings->saveGeneralSettings();
    }

    // A refused password: the error stays where the state is until the next press, with the way
    // to the account.
    void refusedPasswordStaysOnThePage()
    {
        GeneralSettings* settings = GeneralSettings::instance();
        const QString password = settings->password();
        // Only the stored password changes; the old one is kept and put back after the remedy has
        // been checked.
        settings->setPassword(QStringLiteral("not the password"));
        VpnCore* core = application->connectionController();
        QVERIFY(page->click(QStringLiteral("connectButton")));
        QTRY_VERIFY_WITH_TIMEOUT(page->shown(QStringLiteral("connectionErrorText")), tunnelTimeout);
        QCOMPARE(page->text(QStringLiteral("connectionErrorText")), QStringLiteral("Error: Wrong Username/Password"));
        QCOMPARE(core->state(), ConnectionState::Disconnected);
        // Longer than any passing hint lasts.
        QTest::qWait(5500);
        QVERIFY(page->shown(QStringLiteral("connectionErrorText")));
        // The remedy next to the error must lead to the settings page.
        QVERIFY(page->click(QStringLiteral("connectionErrorRemedy")));
        QTRY_VERIFY(page->shown(QStringLiteral("settingsPage")));
        QVERIFY(page->click(QStringLiteral("settingsBackButton")));

        settings->setPassword(password);
        QVERIFY(page->click(QStringLiteral("connectButton")));
        // Checked right after the press, without a poll, so a new attempt must clear the old error
        // at once.
        QVERIFY(!page->shown(QStringLiteral("connectionErrorText")));
        QTRY_COMPARE_WITH_TIMEOUT(core->state(), ConnectionState::Connected, tunnelTimeout);
        core->disconnectFromVpn();
        QTRY_COMPARE_WITH_TIMEOUT(core->state(), ConnectionState::Disconnected, tunnelTimeout);
    }

    void favouriteSurvivesARestart()
    {
        const QString second = testbed("VELMORA_TESTBED_SERVER2_IP");
        QVERIFY(page->click(QStringLiteral("menuServerList")));
        QVERIFY(page->click(QStringLiteral("recommendedTab")));
        QVERIFY(page->click(QStringLiteral("favoriteButton_") + second, QStringLiteral("recommendedList")));
        // Exactly one favourite afterwards, so the test relies on none being set before it.
        QTRY_VERIFY(GeneralSettings::instance()->favorites().size() == 1);
        QVERIFY(page->click(QStringLiteral("favoritesTab")));
        const QString row = QStringLiteral("serverRow_") + second;
        // A short pause lets the favourites tab appear before the check that decides whether its
        // section still has to be opened.
        QTest::qWait(200);
        // The favourites section opens on a click on its header.
        if (!page->shown(row, QStringLiteral("favoritesList")))
            QVERIFY(page->click(QStringLiteral("favoritesHeaderRow"), QStringLiteral("favoritesList")));
        QTRY_VERIFY(page->shown(row, QStringLiteral("favoritesList")));
        // What the next start reads.
        QCOMPARE(GeneralSettings().favorites(), GeneralSettings::instance()->favorites());
    }

    void wideModeShowsTheSettingsBeside()
    {
        QVERIFY(page->click(QStringLiteral("menuSettings")));
        QTRY_VERIFY(page->shown(QStringLiteral("settingsPage")));
        QVERIFY(page->click(QStringLiteral("menuWideScreen")));
        QTRY_VERIFY(GeneralSettings::instance()->wideMode());
        // In wide mode the settings and the connection page are shown together; turning it off
        // hides the settings page again.
        QTRY_VERIFY(page->shown(QStringLiteral("settingsPage")) && page->shown(QStringLiteral("vpnPage")));
        QVERIFY(page->click(QStringLiteral("menuWideScreen")));
        QTRY_VERIFY(!GeneralSettings::instance()->wideMode());
        QTRY_VERIFY(!page->shown(QStringLiteral("settingsPage")));
    }

    void killSwitchNoticeWaysOut_data()
    {
        QTest::addColumn<QString>("answer");
        // An empty answer means the dialog is closed without any of its buttons.
        QTest::newRow("dismissed") << "";
        QTest::newRow("unblocked") << "killSwitchUnblockButton";
        QTest::newRow("reconnected") << "killSwitchReconnectButton";
    }

    // The tunnel fails for good with the kill switch on: the notice says so and only an explicit
    // answer lifts the block.
    void killSwitchNoticeWaysOut()
    {
        QFETCH(QString, answer);
        GeneralSettings::instance()->setKillswitchEnabled(true);
        VpnCore* core = application->connectionController();
        E2e::ServiceEvents events;
        // The service events report each program start with its process id; they are used both to
        // find the running openvpn and to kill every new one.
        QVERIFY(events.open());
        const QString program = QStringLiteral("openvpn");
        core->connectToVpn();
        QTRY_COMPARE_WITH_TIMEOUT(core->state(), ConnectionState::Connected, tunnelTimeout);
        QTRY_VERIFY_WITH_TIMEOUT(E2e::killSwitchActive(), 10000);
        // Each run killed the moment its start is reported (OpenVPN is up within a poll), until
        // the reconnections are used up.
        events.onStarted = [&](const QString& name, qint64 pid) {
            if (name == program)
                E2e::killProgram(pid);
        };
        // Kills the openvpn that is running now, the last one reported.
        E2e::killProgram(events.started.value(program).last());
        QTRY_VERIFY_WITH_TIMEOUT(core->internetBlocked(), 60000);
        // The hook is removed once the internet is blocked, so later runs, such as the
        // reconnection below, live.
        events.onStarted = nullptr;
        QTRY_VERIFY(page->shown(QStringLiteral("killSwitchDialog")));
        QCOMPARE(page->text(QStringLiteral("ipInfoText")), QStringLiteral("Internet is blocked by the kill switch"));
        QVERIFY(E2e::killSwitchActive());

        if (answer.isEmpty()) {
            QObject* dialog = page->item(QStringLiteral("killSwitchDialog"));
            // Closing the dialog is no answer: after half a second the block must still be in
            // force, and the test then lifts it itself through disableKillSwitch.
            QVERIFY(QMetaObject::invokeMethod(dialog, "close"));
            QTRY_VERIFY(!page->shown(QStringLiteral("killSwitchDialog")));
            QTest::qWait(500);
            QVERIFY(E2e::killSwitchActive());
            QVERIFY(core->internetBlocked());
            core->disableKillSwitch();
        } else {
            QVERIFY(page->click(answer));
            QTRY_VERIFY(!page->shown(QStringLiteral("killSwitchDialog")));
        }
        if (answer == QLatin1String("killSwitchReconnectButton")) {
            // The reconnect answer must bring up a tunnel again and lift the block.
            QTRY_COMPARE_WITH_TIMEOUT(core->state(), ConnectionState::Connected, tunnelTimeout);
            QVERIFY(!core->internetBlocked());
            core->disconnectFromVpn();
            QTRY_COMPARE_WITH_TIMEOUT(core->state(), ConnectionState::Disconnected, tunnelTimeout);
        }
        // Turning the kill switch off must remove the firewall block and change the blocked text,
        // whichever way the notice was answered.
        GeneralSettings::instance()->setKillswitchEnabled(false);
        QTRY_VERIFY_WITH_TIMEOUT(!E2e::killSwitchActive(), 10000);
        QVERIFY(!core->internetBlocked());
        QTRY_VERIFY(page->text(QStringLiteral("ipInfoText")) != QStringLiteral("Internet is blocked by the kill switch"));
    }

    void logCopyTakesEveryLine()
    {
        // The log window is found by object name among the window's children and opened through
        // its own method.
        QObject* logWindow = page->window()->findChild<QObject*>(QStringLiteral("logWindow"));
        QVERIFY(logWindow);
        QVERIFY(QMetaObject::invokeMethod(logWindow, "open"));
        QVERIFY(page->click(QStringLiteral("logCopyButton")));
        const auto* model = qobject_cast<QAbstractItemModel*>(application->qmlEngine()->rootContext()->contextProperty(QStringLiteral("logListModel")).value<QObject*>());
        QVERIFY(model);
        // Each clipboard line must equal the model row at the same index under role UserRole + 1,
        // starting from row 0.
        const QStringList copied = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
        // Lines may have come since the click, none may be missing before it.
        QVERIFY(copied.size() > 10);
        // At most as many lines as the model has rows, since rows may have been added after the
        // copy.
        QVERIFY(copied.size() <= model->rowCount());
        for (int row = 0; row < copied.size(); ++row)
            QCOMPARE(copied.at(row), model->index(row, 0).data(Qt::UserRole + 1).toString());
        QVERIFY(QMetaObject::invokeMethod(logWindow, "close"));
    }

    // Every page in every shipped language, connected: nothing a user must read is cut short,
    // and what the page says about the choice follows the language.
    void everyLanguageFitsAndFollows()
    {
        GeneralSettings* settings = GeneralSettings::instance();
        VpnCore* core = application->connectionController();
        QVERIFY(page->click(QStringLiteral("menuServerList")));
        QVERIFY(page->click(QStringLiteral("allServersTab")));
        // "Best in Germany" is the choice whose text is compared in each language below.
        QVERIFY(page->click(QStringLiteral("countryBestButton_de"), QStringLiteral("allServersList")));
        QTRY_COMPARE(page->text(QStringLiteral("chosenLocationText")), QStringLiteral("Best in Germany"));
        core->connectToVpn();
        QTRY_COMPARE_WITH_TIMEOUT(core->state(), ConnectionState::Connected, tunnelTimeout);
        // A dot in the address text shows a real address instead of a placeholder.
        QTRY_VERIFY_WITH_TIMEOUT(page->text(QStringLiteral("currentIpText")).contains(QLatin1Char('.')), 30000);

        QStringList cut;
        // After 50 ms, so the page can lay itself out, every elided text is collected with the
        // current language and the place it was seen.
        const auto look = [&](const QString& where) {
            QTest::qWait(50);
            for (const QString& text : page->elidedTexts())
                cut.append(QStringLiteral("%1 (%2): %3").arg(settings->language(), where, text));
        };
        const QStringList languages = settings->languageList();
        // At least three languages must be shipped.
        QVERIFY(languages.size() >= 3);
        for (int index = 0; index < languages.size(); ++index) {
            settings->setLanguageIndex(index);
            QTest::qWait(100);
            // The expected text for each language code; a shipped language missing from this table
            // expects an empty text and fails the comparison.
            const QHash<QString, QString> bestInGermany{{QStringLiteral("en"), QStringLiteral("Best in Germany")},
                                                        {QStringLiteral("es"), QStringLiteral("Mejor en Alemania")},
                                                        {QStringLiteral("fr"), QStringLiteral("Meilleur en Allemagne")}};
            QCOMPARE(page->text(QStringLiteral("chosenLocationText")), bestInGermany.value(settings->language()));
            for (const bool iconMenu : {false, true}) {
                settings->setMenuInIconMode(iconMenu);
                // Switching the menu mode can leave the server list open; it is closed so the
                // connection page is the one looked at.
                if (page->shown(QStringLiteral("serverListPage")))
                    QVERIFY(page->click(QStringLiteral("menuServerList")));
                look(iconMenu ? QStringLiteral("connection, narrow menu") : QStringLiteral("connection, wide menu"));
            }
            QVERIFY(page->click(QStringLiteral("menuServerList")));
            for (const QString& tab : {QStringLiteral("recommendedTab"), QStringLiteral("allServersTab"), QStringLiteral("favoritesTab")}) {
                QVERIFY(page->click(tab));
                // A country open, so that server rows with their latency are looked at too.
                const QString amsterdam = QStringLiteral("serverRow_10.201.1.2");
                if (tab == QLatin1String("allServersTab") && !page->shown(amsterdam, QStringLiteral("allServersList")))
                    QVERIFY(page->click(QStringLiteral("countryRow_nl"), QStringLiteral("allServersList")));
                look(tab);
            }
            QVERIFY(page->click(QStringLiteral("menuSettings")));
            QTRY_VERIFY(page->shown(QStringLiteral("settingsPage")));
            look(QStringLiteral("settings"));
            QVERIFY(page->click(QStringLiteral("settingsBackButton")));
        }
        // The language is reset and the tunnel closed before the final check, so a failing check
        // still leaves English and no tunnel behind.
        settings->setLanguageIndex(0);
        core->disconnectFromVpn();
        QTRY_COMPARE_WITH_TIMEOUT(core->state(), ConnectionState::Disconnected, tunnelTimeout);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    // Tab walks every control in reading order, each with a name; the keys work on what it reaches.
    QStringList tabCycle()
    {
        QQuickWindow* window = page->window();
        QStringList order;
        // At most 60 Tab presses, which ends the walk even if focus never comes back to the first
        // control.
        for (int step = 0; step < 60; ++step) {
            QTest::keyClick(window, Qt::Key_Tab);
            QQuickItem* focused = window->activeFocusItem();
            const QString name = namedAbove(focused);
            // The walk stops when focus returns to the first name. NO NAME is appended right after
            // a control whose accessible name is empty.
            if (!order.isEmpty() && name == order.first())
                break;
            order.append(name);
            if (accessibleName(focused).isEmpty())
                order.append(QStringLiteral("NO NAME"));
        }
        return order;
    }

    bool tabTo(const QString& name)
    {
        // Starts from wherever focus is now and gives up after 60 presses.
        for (int step = 0; step < 60; ++step) {
            QTest::keyClick(page->window(), Qt::Key_Tab);
            if (namedAbove(page->window()->activeFocusItem()) == name)
                return true;
        }
        return false;
    }

    void keyboardReachesEveryControl()
    {
        GeneralSettings* settings = GeneralSettings::instance();
        VpnCore* core = application->connectionController();
        // The text menu mode, so the menu entries are the controls the reading order below
        // expects.
        settings->setMenuInIconMode(false);
        QTRY_VERIFY(page->shown(QStringLiteral("vpnPage")));
        QStringList mouseOnly;
        collectMouseOnly(page->window()->contentItem(), mouseOnly);
        QVERIFY2(mouseOnly.isEmpty(), qPrintable(mouseOnly.join(QLatin1String(", "))));

        const QStringList order = tabCycle();
        QVERIFY2(!order.contains(QStringLiteral("NO NAME")), qPrintable(order.join(QLatin1String(", "))));
        const QStringList reading{QStringLiteral("menuCollapseButton"), QStringLiteral("menuServerList"), QStringLiteral("menuSettings"),
                                  QStringLiteral("menuDarkMode"), QStringLiteral("menuWideScreen"), QStringLiteral("menuFeedback"),
                                  QStringLiteral("menuAccount"), QStringLiteral("menuAbout"), QStringLiteral("connectButton"),
                                  QStringLiteral("locationSelector")};
        // at moves forward only when the next expected name turns up, so the list passes when the
        // expected names appear in this order, with any other controls allowed between them.
        int at = 0;
        for (const QString& name : order) {
            if (at < reading.size() && name == reading.at(at))
                ++at;
        }
        QVERIFY2(at == reading.size(), qPrintable(order.join(QLatin1String(", "))));

        // The location opens the list; the search finds, Down and Enter pick, Esc goes back.
        QVERIFY(tabTo(QStringLiteral("locationSelector")));
        // Return on the location selector must open the server list.
        QTest::keyClick(page->window(), Qt::Key_Return);
        QTRY_VERIFY(page->shown(QStringLiteral("serverListPage")));
        QVERIFY(page->click(QStringLiteral("allServersTab")));
        mouseOnly.clear();
        collectMouseOnly(page->window()->contentItem(), mouseOnly);
        QVERIFY2(mouseOnly.isEmpty(), qPrintable(mouseOnly.join(QLatin1String(", "))));
        QVERIFY(tabTo(QStringLiteral("serverSearchField")));
        const QString second = testbed("VELMORA_TESTBED_SERVER2_IP");
        // One key click per letter, as typing would send them.
        for (const char letter : QByteArray("Frankf"))
            QTest::keyClick(page->window(), letter);
        QTRY_VERIFY(page->shown(QStringLiteral("serverRow_") + second, QStringLiteral("allServersList")));
        QTest::keyClick(page->window(), Qt::Key_Down);
        // The first Down must move focus from the search field into the list.
        QVERIFY(page->item(QStringLiteral("allServersList"))->hasActiveFocus());
        QTest::keyClick(page->window(), Qt::Key_Down);
        // The second Down and Return choose a row, which must make the second server the current
        // one.
        QTest::keyClick(page->window(), Qt::Key_Return);
        QTRY_COMPARE(core->currentServer().ip, second);
        QTest::keyClick(page->window(), Qt::Key_Escape);
        QTRY_VERIFY(!page->shown(QStringLiteral("serverListPage")));
        // The search is cleared so later tests see the full list.
        QVERIFY(page->type(QStringLiteral("serverSearchField"), QString()));

        // Settings: every control on the way, Esc back.
        QVERIFY(tabTo(QStringLiteral("menuSettings")));
        // Space on the menu entry must open the settings page, where the mouse-only check and the
        // tab walk are repeated.
        QTest::keyClick(page->window(), Qt::Key_Space);
        QTRY_VERIFY(page->shown(QStringLiteral("settingsPage")));
        mouseOnly.clear();
        collectMouseOnly(page->window()->contentItem(), mouseOnly);
        QVERIFY2(mouseOnly.isEmpty(), qPrintable(mouseOnly.join(QLatin1String(", "))));
        const QStringList settingsOrder = tabCycle();
        QVERIFY2(!settingsOrder.contains(QStringLiteral("NO NAME")), qPrintable(settingsOrder.join(QLatin1String(", "))));
        QTest::keyClick(page->window(), Qt::Key_Escape);
        QTRY_VERIFY(!page->shown(QStringLiteral("settingsPage")));
    }

    void bugReportReachesTheProvider()
    {
        const QDir uploads(testbed("VELMORA_TESTBED_PROVIDER_STATE") + QStringLiteral("/feedback"));
        // The provider keeps one folder per report; the count before sending is the baseline.
        const int before = uploads.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
        QVERIFY(page->click(QStringLiteral("menuFeedback")));
        QTRY_VERIFY(page->shown(QStringLiteral("bugReportDialog")));
        QVERIFY(page->type(QStringLiteral("feedbackTitleField"), QStringLiteral("The tunnel")));
        QVERIFY(page->type(QStringLiteral("feedbackMessageField"), QStringLiteral("It works, but tell me more.")));
        QVERIFY(page->type(QStringLiteral("feedbackReplyToField"), QStringLiteral("alice@example.org")));
        page->item(QStringLiteral("feedbackAttachLogsCheckBox"))->setProperty("checked", true);
        QVERIFY(page->click(QStringLiteral("feedbackSendButton")));
        QTRY_COMPARE_WITH_TIMEOUT(uploads.entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), before + 1, 30000);
        // The new report's folder is named after the new count, so with three folders before, the
        // new one is "4".
        const QString folder = uploads.filePath(QString::number(before + 1));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(folder + QStringLiteral("/fields.json")), 30000);
        QFile fields(folder + QStringLiteral("/fields.json"));
        QVERIFY(fields.open(QIODevice::ReadOnly));
        QVERIFY(fields.readAll().contains("It works, but tell me more."));
        // Logs were asked to be attached, so the folder must hold at least one zip archive.
        QVERIFY(!QDir(folder).entryList({QStringLiteral("*.zip")}, QDir::Files).isEmpty());
    }

    // Last: it starts the application again.
    void rememberMeSignsInAtTheNextStart()
    {
        // The page goes before the application, since it works on the application's QML engine.
        page.reset();
        application.reset();
        application = std::make_unique<Application>(*qobject_cast<QApplication*>(QCoreApplication::instance()));
        QVERIFY(application->init());
        page = std::make_unique<PageDriver>(application->qmlEngine());
        QTRY_VERIFY_WITH_TIMEOUT(page->window() && page->window()->isVisible(), 10000);
        // Up to 30 s for the connection page to show without the setup page, which means the
        // remembered credentials signed in by themselves.
        QTRY_VERIFY_WITH_TIMEOUT(page->item(QStringLiteral("vpnPage")) && page->shown(QStringLiteral("vpnPage"))
                                     && !page->shown(QStringLiteral("initialSetup")),
                                 30000);
        QCOMPARE(GeneralSettings::instance()->userName(), testbed("VELMORA_TESTBED_USER"));
    }

    // Started hidden in the tray: signing in and connecting must not wait for the window.
    void hiddenInTheTraySignsInAndConnects()
    {
        GeneralSettings* settings = GeneralSettings::instance();
        settings->setStartMinimized(StartMinimized::InSystemTray);
        settings->setConnectToLastLocation(true);
        // Saved before the restart so that the new application reads these settings when it
        // starts.
        settings->saveGeneralSettings();
        page.reset();
        application.reset();
        application = std::make_unique<Application>(*qobject_cast<QApplication*>(QCoreApplication::instance()));
        QVERIFY(application->init());
        page = std::make_unique<PageDriver>(application->qmlEngine());
        VpnCore* core = application->connectionController();
        // The tunnel must come up while the window stays hidden.
        QTRY_COMPARE_WITH_TIMEOUT(core->state(), ConnectionState::Connected, tunnelTimeout);
        QVERIFY(page->window());
        QVERIFY(!page->window()->isVisible());
        // Shown later, the window is on the connection page, not on the splash or the login.
        QVERIFY(QMetaObject::invokeMethod(page->window(), "raiseMainWindow"));
        QTRY_VERIFY_WITH_TIMEOUT(page->shown(QStringLiteral("vpnPage")) && !page->shown(QStringLiteral("splashScreen")), 10000);

        // The start options are put back and saved, so a later start opens normally.
        settings->setStartMinimized(StartMinimized::Disabled);
        settings->setConnectToLastLocation(false);
        settings->saveGeneralSettings();
        core->disconnectFromVpn();
        QTRY_COMPARE_WITH_TIMEOUT(core->state(), ConnectionState::Disconnected, tunnelTimeout);
    }

    void cleanupTestCase()
    {
        // The page goes before the application that owns its engine.
        page.reset();
        application.reset();
    }
};

// The tests cast the core application instance to QApplication, so the instance this macro creates
// must be a QApplication.
QTEST_MAIN(TestUiE2e)
#include "tst_ui_e2e.moc"
