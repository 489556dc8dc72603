/*
 * Tests ServerListModel in its Recent type, where "Favorite Servers" and "Recent Servers" header
 * rows open and close like countries. It also covers favourite marking in the Full type, the port
 * chooser ComboBoxListModel, and ServerListModels, which publishes the three lists to QML. Every
 * test builds from the fixture's three-country feed, reads rows through column and idOfRow, and
 * starts from default settings and a fresh AnnouncedChoice set in init. The settings keep
 * favourites and recent servers by server name, while the model's setFavorite takes an address and
 * leaves the stored favourites alone.
 */
#include "server_feed_fixture.h"

#include "base/env.h"
#include "locations/announced_choice.h"
#include "locations/combo_box_list_model.h"
#include "locations/server_list_model.h"
#include "locations/server_list_models.h"
#include "message_capture.h"
#include "settings/general_settings.h"
#include "test_environment.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Flag path that both header rows report, through the CountryFlagSource role and through
// attrCountryFlagSource.
const QString unknownFlag = QStringLiteral("qrc:/resources/icons/flags/unknown.svg");

// Feed server with this name, found through its address with the fixture helpers.
Server serverNamed(const Servers& servers, const QString& name)
{
    return serverByIp(servers, ipOf(servers, name));
}

} // namespace

class TestRecentServersModel : public QObject
{
    Q_OBJECT

    TestEnvironment environment;
    // Passed to every model a test builds and replaced in init, so a choice announced in one test
    // does not carry into the next.
    AnnouncedChoice announcements;
    const Servers feed = threeCountryServers();

    static GeneralSettings* settings() { return GeneralSettings::instance(); }

    // The header row's Country role holds favoritesHeaderId in place of a country code; this
    // returns that row's id.
    static QString favoritesHeader(const ServerListModel& model)
    {
        return idOfRow(model, ServerListModel::Country, ServerListModel::favoritesHeaderId);
    }

    static QString recentsHeader(const ServerListModel& model)
    {
        return idOfRow(model, ServerListModel::Country, ServerListModel::recentsHeaderId);
    }

private slots:
    // QtTest runs init before every test function, and before each data row of data-driven ones.
    void init()
    {
        settings()->resetToDefaults();
        announcements = AnnouncedChoice();
    }

    // A fresh Recent list holds only its two closed headers. serverList keeps the feed servers but
    // not the extra entry marked isCountry, so its size stays feed.size().
    void startsWithTwoHeaders()
    {
        ServerListModel model(ServerListModel::Recent, nullptr, &announcements);
        QCOMPARE(model.objectName(), QStringLiteral("RecentServersModel"));
        Servers withCountry = feed;
        withCountry.append(Server{});
        withCountry.last().isCountry = true;
        withCountry.last().countryCode = QStringLiteral("de");
        // Captures log output to prove below that building the headers logs no warning.
        MessageCapture log;
        model.createRecentServerList(withCountry);

        QCOMPARE(model.serverList().size(), feed.size());
        QCOMPARE(column(model, ServerListModel::Name), (QStringList{"Favorite Servers", "Recent Servers"}));
        QCOMPARE(column(model, ServerListModel::CountryName), (QStringList{"Favorite Servers", "Recent Servers"}));
        QCOMPARE(column(model, ServerListModel::ServiceHeader), (QStringList{"true", "true"}));
        QCOMPARE(column(model, ServerListModel::ServiceItem), (QStringList{"false", "false"}));
        QCOMPARE(column(model, ServerListModel::CountryFlagSource), (QStringList{unknownFlag, unknownFlag}));
        QVERIFY(model.attrExpandable(0));
        QVERIFY(!model.attrFavoriteIconVisible(1));
        // Headers stay visible whatever the search phrase is.
        QVERIFY(model.attrVisible(0, QStringLiteral("matches nothing")));
        QCOMPARE(model.attrBasicLabelText(0), QStringLiteral("Favorite Servers"));
        QCOMPARE(model.attrCountryFlagSource(1), unknownFlag);
        // The headers are no countries: no flag look-up that fails and logs.
        QCOMPARE(log.messages(QtWarningMsg), QStringList());
    }

    void storedFavouriteNamesMarkServers()
    {
        // The settings keep favourites by server name.
        settings()->setFavorite(QStringLiteral("de1.example"), true);
        // With Germany open, the Full rows are Germany, Berlin, Frankfurt, Hamburg, Netherlands
        // and Switzerland, so the one true at index 2 is Frankfurt, de1.example.
        ServerListModel full(ServerListModel::Full, nullptr, &announcements);
        full.createServerList(feed);
        full.expandCurrentItem(idOfRow(full, ServerListModel::CountryName, QStringLiteral("Germany")), true);
        QCOMPARE(column(full, ServerListModel::City), (QStringList{"", "Berlin", "Frankfurt", "Hamburg", "", ""}));
        QCOMPARE(column(full, ServerListModel::Favorite), (QStringList{"false", "false", "true", "false", "false", "false"}));

        ServerListModel recent(ServerListModel::Recent, nullptr, &announcements);
        recent.createRecentServerList(feed);
        recent.expandCurrentItem(favoritesHeader(recent), true);
        QCOMPARE(column(recent, ServerListModel::Name), (QStringList{"Favorite Servers", "de1.example", "Recent Servers"}));
        // A server under a header is a ServiceItem; it is not expandable and shows the star.
        QCOMPARE(column(recent, ServerListModel::ServiceItem), (QStringList{"false", "true", "false"}));
        QVERIFY(!recent.attrExpandable(1));
        QVERIFY(recent.attrFavoriteIconVisible(1));
    }

    // setFavorite matches by address only. A name is refused with a warning and marks nothing. An
    // address marks the row with a single dataChanged, and passing false clears it again.
    void setFavoriteTakesAnAddressOnly()
    {
        ServerListModel full(ServerListModel::Full, nullptr, &announcements);
        full.createServerList(feed);
        full.expandCurrentItem(idOfRow(full, ServerListModel::CountryName, QStringLiteral("Germany")), true);
        QTest::ignoreMessage(QtWarningMsg, "ServerListModel: Favourites are marked by server address, not 'de1.example'");
        full.setFavorite(QStringLiteral("de1.example"));
        QVERIFY(!column(full, ServerListModel::Favorite).contains(QStringLiteral("true")));

        const QString frankfurt = ipOf(feed, QStringLiteral("de1.example"));
        QSignalSpy changed(&full, &QAbstractItemModel::dataChanged);
        full.setFavorite(frankfurt);
        QCOMPARE(column(full, ServerListModel::Favorite), (QStringList{"false", "false", "true", "false", "false", "false"}));
        QVERIFY(serverByIp(full.serverList(), frankfurt).favorite);
        QCOMPARE(changed.size(), 1);
        full.setFavorite(frankfurt, false);
        QVERIFY(!column(full, ServerListModel::Favorite).contains(QStringLiteral("true")));
        // The model leaves the stored favourites to its caller.
        QCOMPARE(settings()->favorites(), QStringList());
    }

    // The favourites section puts new stars first: marking nl1 places it above de1, and marking it
    // a second time changes no row.
    void favouritesSectionFollowsTheMarks()
    {
        const QString amsterdam = ipOf(feed, QStringLiteral("nl1.example"));
        const QString frankfurt = ipOf(feed, QStringLiteral("de1.example"));
        settings()->setFavorite(QStringLiteral("de1.example"), true);
        settings()->saveRecentServers({serverNamed(feed, QStringLiteral("nl1.example"))});
        ServerListModel recent(ServerListModel::Recent, nullptr, &announcements);
        recent.createRecentServerList(feed);
        recent.expandCurrentItem(favoritesHeader(recent), true);
        recent.expandCurrentItem(recentsHeader(recent), true);
        QCOMPARE(column(recent, ServerListModel::Name), (QStringList{"Favorite Servers", "de1.example", "Recent Servers", "nl1.example"}));

        recent.setFavorite(amsterdam, true);
        const QStringList both{"Favorite Servers", "nl1.example", "de1.example", "Recent Servers", "nl1.example"};
        QCOMPARE(column(recent, ServerListModel::Name), both);
        // The mark shows on each row of the server, so nl1 is true in both sections.
        QCOMPARE(column(recent, ServerListModel::Favorite), (QStringList{"false", "true", "true", "false", "true"}));
        recent.setFavorite(amsterdam, true);
        QCOMPARE(column(recent, ServerListModel::Name), both);

        // Unmarked from its recent row: the favourites lose it, the recents keep it.
        recent.setFavorite(amsterdam, false);
        QCOMPARE(column(recent, ServerListModel::Name), (QStringList{"Favorite Servers", "de1.example", "Recent Servers", "nl1.example"}));
        QCOMPARE(column(recent, ServerListModel::Favorite).last(), QStringLiteral("false"));

        // Removing the last favourite leaves the header alone in its section, while the section
        // still counts as open.
        recent.setFavorite(frankfurt, false);
        QCOMPARE(column(recent, ServerListModel::Name), (QStringList{"Favorite Servers", "Recent Servers", "nl1.example"}));

        // An emptied section still closes; a new star opens it, so the new favourite shows.
        QSignalSpy state(&recent, &ServerListModel::expandableStateChanged);
        // Closing the emptied section emits one state change, which shows it was still open.
        recent.expandCurrentItem(favoritesHeader(recent), false);
        QCOMPARE(state.size(), 1);
        recent.setFavorite(frankfurt, true);
        QCOMPARE(column(recent, ServerListModel::Name), (QStringList{"Favorite Servers", "de1.example", "Recent Servers", "nl1.example"}));
        QCOMPARE(state.size(), 2);
        // The signal carries the header id and the new open state.
        QCOMPARE(state.last(), (QVariantList{favoritesHeader(recent), true}));
    }

    // The favourites header starts closed here (two rows). Unmarking then hides nothing and emits
    // nothing, while a new star opens the section to show the server.
    void starOpensAClosedFavouritesSection()
    {
        settings()->setFavorite(QStringLiteral("de1.example"), true);
        ServerListModel recent(ServerListModel::Recent, nullptr, &announcements);
        recent.createRecentServerList(feed);
        QCOMPARE(recent.rowCount(), 2);
        QSignalSpy state(&recent, &ServerListModel::expandableStateChanged);

        // Unmarking leaves the closed section closed.
        recent.setFavorite(ipOf(feed, QStringLiteral("de1.example")), false);
        QCOMPARE(recent.rowCount(), 2);
        QCOMPARE(state.size(), 0);

        recent.setFavorite(ipOf(feed, QStringLiteral("nl1.example")), true);
        QCOMPARE(column(recent, ServerListModel::Name), (QStringList{"Favorite Servers", "nl1.example", "Recent Servers"}));
        QCOMPARE(state.size(), 1);
        QCOMPARE(state.at(0), (QVariantList{favoritesHeader(recent), true}));

        // The other lists have no sections to open.
        ServerListModel full(ServerListModel::Full, nullptr, &announcements);
        // In the Full list the countries stay closed: a star emits no state change and the three
        // country rows remain.
        full.createServerList(feed);
        QSignalSpy fullState(&full, &ServerListModel::expandableStateChanged);
        full.setFavorite(ipOf(feed, QStringLiteral("ch1.example")), true);
        QCOMPARE(fullState.size(), 0);
        QCOMPARE(full.rowCount(), 3);
    }

    // The favourites page shows its "Star a server" hint only while nothing is starred.
    void hasFavoritesFollowsTheMarks()
    {
        const QString frankfurt = ipOf(feed, QStringLiteral("de1.example"));
        const QString zurich = ipOf(feed, QStringLiteral("ch1.example"));
        ServerListModel recent(ServerListModel::Recent, nullptr, &announcements);
        // hasFavoritesChanged fires only when the answer flips: on the first star, not when going
        // from two stars to one, and again with false when the last star goes.
        QSignalSpy changed(&recent, &ServerListModel::hasFavoritesChanged);
        recent.createRecentServerList(feed);
        QVERIFY(!recent.hasFavorites());
        QCOMPARE(changed.size(), 0);

        recent.setFavorite(frankfurt, true);
        QVERIFY(recent.hasFavorites());
        recent.setFavorite(zurich, true);
        recent.setFavorite(frankfurt, false);
        QVERIFY(recent.hasFavorites());
        QCOMPARE(changed.size(), 1);
        recent.setFavorite(zurich, false);
        QVERIFY(!recent.hasFavorites());
        QCOMPARE(changed.size(), 2);
        QCOMPARE(changed.last(), QVariantList{false});

        // Favourites stored from an earlier session count from the first build.
        settings()->setFavorite(QStringLiteral("de1.example"), true);
        // Rebuilding the same model reads the stored name, so the answer flips from false to true
        // and the third signal comes.
        recent.createRecentServerList(feed);
        QVERIFY(recent.hasFavorites());
        QCOMPARE(changed.size(), 3);
    }

    // Opening the favourites header with nothing under it is refused with an info line and no
    // state change. The first star then opens it, reported with the same header id.
    void emptyFavouritesHeaderStaysClosed()
    {
        ServerListModel recent(ServerListModel::Recent, nullptr, &announcements);
        recent.createRecentServerList(feed);
        const QString header = favoritesHeader(recent);
        QSignalSpy state(&recent, &ServerListModel::expandableStateChanged);
        // The message names the header by the id idOfRow returned, so the format string is filled
        // in here.
        QTest::ignoreMessage(QtInfoMsg, qPrintable(QStringLiteral("RecentServersModel: Can't find servers for expandable operation, list is empty for server '%1'").arg(header)));
        recent.expandCurrentItem(header, true);
        QCOMPARE(state.size(), 0);

        recent.setFavorite(ipOf(feed, QStringLiteral("ch1.example")), true);
        QCOMPARE(column(recent, ServerListModel::Name), (QStringList{"Favorite Servers", "ch1.example", "Recent Servers"}));
        QCOMPARE(state.size(), 1);
        QCOMPARE(state.at(0), (QVariantList{header, true}));
    }

    // appendRecentServer stores the server in the settings and, when the section is open, adds its
    // row in the order added. A Full model refuses with a warning, so the stored count stays at
    // two.
    void appendRecentServer()
    {
        ServerListModel recent(ServerListModel::Recent, nullptr, &announcements);
        recent.createRecentServerList(feed);
        recent.appendRecentServer(serverNamed(feed, QStringLiteral("nl1.example")));
        // The section is closed, so the rows stay at the two headers although the settings already
        // hold the server.
        QCOMPARE(recent.rowCount(), 2);
        QCOMPARE(settings()->recentServers(feed).size(), 1);

        recent.expandCurrentItem(recentsHeader(recent), true);
        QCOMPARE(column(recent, ServerListModel::Name), (QStringList{"Favorite Servers", "Recent Servers", "nl1.example"}));
        recent.appendRecentServer(serverNamed(feed, QStringLiteral("ch1.example")));
        QCOMPARE(column(recent, ServerListModel::Name), (QStringList{"Favorite Servers", "Recent Servers", "nl1.example", "ch1.example"}));

        ServerListModel full(ServerListModel::Full, nullptr, &announcements);
        full.createServerList(feed);
        QTest::ignoreMessage(QtWarningMsg, "ServerListModel: Only the recent servers model keeps recent servers");
        full.appendRecentServer(serverNamed(feed, QStringLiteral("de1.example")));
        QCOMPARE(settings()->recentServers(feed).size(), 2);
    }

    // Rebuilding closes an open header, taking three rows back to two; reopening shows the
    // favourite again.
    void rebuildStartsWithClosedHeaders()
    {
        settings()->setFavorite(QStringLiteral("de1.example"), true);
        ServerListModel recent(ServerListModel::Recent, nullptr, &announcements);
        recent.createRecentServerList(feed);
        recent.expandCurrentItem(favoritesHeader(recent), true);
        QCOMPARE(recent.rowCount(), 3);

        recent.createRecentServerList(feed);
        QCOMPARE(recent.rowCount(), 2);
        recent.expandCurrentItem(favoritesHeader(recent), true);
        QCOMPARE(column(recent, ServerListModel::Name), (QStringList{"Favorite Servers", "de1.example", "Recent Servers"}));
    }

    // A language change is reported through dataChanged: three notices for this two-row list.
    void languageChangeRefreshesTheHeaders()
    {
        ServerListModel recent(ServerListModel::Recent, nullptr, &announcements);
        recent.createRecentServerList(feed);
        QSignalSpy changed(&recent, &QAbstractItemModel::dataChanged);
        emit Env::instance()->languageChanged();
        QCOMPARE(changed.size(), 3);
        // Every row's country name in the new language, in one change; then each header's name.
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 0);
        QCOMPARE(changed.at(0).at(1).toModelIndex().row(), recent.rowCount() - 1);
        QVERIFY(changed.at(0).at(2).value<QVector<int>>().contains(ServerListModel::CountryName));
        QCOMPARE(changed.at(1).at(0).toModelIndex().row(), 0);
        QCOMPARE(changed.at(2).at(0).toModelIndex().row(), 1);
        QCOMPARE(column(recent, ServerListModel::Name), (QStringList{"Favorite Servers", "Recent Servers"}));
    }

    // TCP row 0 is the automatic choice, with text "Auto" and value 0; the other rows show their
    // port number as text, and UDP has no automatic row.
    void portChooser_data()
    {
        QTest::addColumn<bool>("tcp");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");

        QTest::newRow("automatic TCP port") << true << 0 << "Auto" << 0;
        QTest::newRow("TCP port") << true << 1 << "20" << 20;
        QTest::newRow("last TCP port") << true << 11 << "8080" << 8080;
        QTest::newRow("UDP port") << false << 0 << "88" << 88;
    }

    void portChooser()
    {
        QFETCH(bool, tcp);
        QFETCH(int, row);
        QFETCH(QString, text);
        QFETCH(int, value);

        // The bool picks the TCP or UDP list. The row count follows GeneralSettings' port lists,
        // and the Id role returns the row number.
        ComboBoxListModel model(tcp);
        QCOMPARE(model.objectName(), QStringLiteral("ComboBoxListModel"));
        QCOMPARE(model.rowCount(), (tcp ? GeneralSettings::allTcpPorts() : GeneralSettings::allUdpPorts()).size());
        const QModelIndex index = model.index(row);
        QCOMPARE(model.data(index, ComboBoxListModel::TextRole).toString(), text);
        QCOMPARE(model.data(index, ComboBoxListModel::ValueRole).toInt(), value);
        QCOMPARE(model.data(index, ComboBoxListModel::Id).toInt(), row);
    }

    // An index past the end, an invalid index, and a role the model does not serve all read as the
    // text "Undefined". QML sees the two roles as "text" and "value".
    void portChooserOutsideItsRows()
    {
        ComboBoxListModel model(false);
        QCOMPARE(model.data(model.index(model.rowCount()), ComboBoxListModel::TextRole).toString(), QStringLiteral("Undefined"));
        QCOMPARE(model.data(QModelIndex(), ComboBoxListModel::ValueRole).toString(), QStringLiteral("Undefined"));
        QCOMPARE(model.data(model.index(0), Qt::DisplayRole).toString(), QStringLiteral("Undefined"));
        QCOMPARE(model.roleNames().value(ComboBoxListModel::TextRole), QByteArray("text"));
        QCOMPARE(model.roleNames().value(ComboBoxListModel::ValueRole), QByteArray("value"));
    }

    // ServerListModels owns one model of each type and sets them as root context properties under
    // these names, which QML reads as they stand.
    void holderPublishesTheThreeLists()
    {
        QQmlEngine engine;
        ServerListModels models;
        models.publish(engine.rootContext());
        const auto published = [&engine](const char* name) {
            return engine.rootContext()->contextProperty(QLatin1String(name)).value<QObject*>();
        };
        QCOMPARE(published("recentServersModel"), models.recent());
        QCOMPARE(published("recomendedServersModel"), models.recommended());
        QCOMPARE(published("serverListModel"), models.full());
        QCOMPARE(models.recent()->objectName(), QStringLiteral("RecentServersModel"));
        QCOMPARE(models.recommended()->type(), ServerListModel::Recommended);

        models.full()->createServerList(feed);
        models.recent()->createRecentServerList(feed);
        const QString zurich = ipOf(feed, QStringLiteral("ch1.example"));
        // The holder's setFavorite marks the server in both the Full and the Recent model.
        models.setFavorite(zurich, true);
        QVERIFY(serverByIp(models.full()->serverList(), zurich).favorite);
        QVERIFY(serverByIp(models.recent()->serverList(), zurich).favorite);
    }
};

QTEST_GUILESS_MAIN(TestRecentServersModel)
#include "tst_recent_servers_model.moc"
