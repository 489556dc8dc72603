/*
 * Tests ServerListModel in its Full and Recommended types against the fixture's seven-server feed
 * in three countries. It covers building one collapsed row per country, opening and closing
 * countries, latencies and sorting by them, searching, choosing and announcing the current server,
 * and rows out of range. updateCurrentServer takes an index, address, server name, country code or
 * country name. For a server it announces through serverIpChanged and the shared AnnouncedChoice;
 * for a country it emits searchCountry instead. Each test starts from default settings and a fresh
 * AnnouncedChoice, and QAbstractItemModelTester is attached where row changes must follow the
 * item-model protocol.
 */
#include "server_feed_fixture.h"

#include "locations/announced_choice.h"
#include "locations/server_list_model.h"
#include "message_capture.h"
#include "settings/general_settings.h"
#include "test_environment.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

class TestServerListModel : public QObject
{
    Q_OBJECT

    TestEnvironment environment;
    // Shared by every model a test builds. A model writes its announced address here, and one
    // choosing an address already held here emits nothing.
    AnnouncedChoice announcements;
    const Servers feed = threeCountryServers();

    // Id of the country row whose CountryName matches.
    QString serverIdOf(const QString& countryName, const ServerListModel& model) const
    {
        return idOfRow(model, ServerListModel::CountryName, countryName);
    }

private slots:
    void init()
    {
        GeneralSettings::instance()->resetToDefaults();
        announcements = AnnouncedChoice();
    }

    // Seven servers fold into three collapsed rows ordered by country name. Each row has its
    // lower-case code, its flag and CountryServer true, and none is a header.
    void fullListShowsOneRowPerCountrySortedByName()
    {
        QCOMPARE(feed.size(), 7);
        ServerListModel model(ServerListModel::Full, nullptr, &announcements);
        QCOMPARE(model.objectName(), QStringLiteral("ServerListModel"));
        model.createServerList(feed);

        // "DE" and "de" are one country.
        QCOMPARE(column(model, ServerListModel::CountryName), (QStringList{"Germany", "Netherlands", "Switzerland"}));
        QCOMPARE(column(model, ServerListModel::Country), (QStringList{"de", "nl", "ch"}));
        QCOMPARE(column(model, ServerListModel::CountryServer), (QStringList{"true", "true", "true"}));
        QCOMPARE(column(model, ServerListModel::ServiceHeader), (QStringList{"false", "false", "false"}));
        QCOMPARE(column(model, ServerListModel::CountryFlagSource).first(), QStringLiteral("qrc:/resources/icons/flags/de.svg"));
        QCOMPARE(model.attrBasicLabelText(1), QStringLiteral("Netherlands"));
        QVERIFY(model.attrExpandable(0));
        QVERIFY(!model.attrFavoriteIconVisible(0));
        QVERIFY(model.expandableModel());
        // The rows show only countries, but serverList still holds all seven servers.
        QCOMPARE(model.serverList().size(), feed.size());
    }

    // Frankfurt 80 ms, Berlin silent, Hamburg not probed; Amsterdam 30, Rotterdam 45; Switzerland silent.
    static QHash<QString, int> probed()
    {
        return {{QStringLiteral("192.0.2.11"), 80}, {QStringLiteral("192.0.2.12"), ServerListModel::noAnswer},
                {QStringLiteral("192.0.2.21"), 30}, {QStringLiteral("192.0.2.22"), 45},
                {QStringLiteral("192.0.2.31"), ServerListModel::noAnswer}, {QStringLiteral("192.0.2.32"), ServerListModel::noAnswer}};
    }

    // Before any probe every row reads -1. setLatencies sends one dataChanged that includes the
    // Latency role. After it, servers show their time, or -2 when silent, and a server never
    // probed keeps -1.
    void latencyOfServersAndCountries()
    {
        ServerListModel model(ServerListModel::Full, nullptr, &announcements);
        model.createServerList(feed);
        model.expandCurrentItem(serverIdOf(QStringLiteral("Germany"), model), true);
        QCOMPARE(column(model, ServerListModel::Latency), (QStringList{"-1", "-1", "-1", "-1", "-1", "-1"}));
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        model.setLatencies(probed());
        QCOMPARE(changed.size(), 1);
        QVERIFY(changed.first().at(2).value<QVector<int>>().contains(ServerListModel::Latency));
        // Countries take their best server; silence only when none answered.
        QCOMPARE(column(model, ServerListModel::City), (QStringList{"", "Berlin", "Frankfurt", "Hamburg", "", ""}));
        // Worked through: Germany gets 80 from Frankfurt alone, the Netherlands gets min(30, 45) =
        // 30, and Switzerland shows -2 because both its servers are silent.
        QCOMPARE(column(model, ServerListModel::Latency), (QStringList{"80", "-2", "80", "-1", "30", "-2"}));
    }

    void sortByLatency_data()
    {
        // Both city columns list every row in order, with "" for a country row. With Germany open
        // by latency: Netherlands (30), then Germany (80) with Frankfurt, silent Berlin and
        // unprobed Hamburg, then silent Switzerland.
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<QStringList>("sortedCities");
        QTest::addColumn<QStringList>("byNameCities");
        // Germany open: its servers follow the order too; countries without an answer come last.
        QTest::newRow("Germany open") << "" << QStringList{"", "", "Frankfurt", "Berlin", "Hamburg", ""}
                                      << QStringList{"", "Berlin", "Frankfurt", "Hamburg", "", ""};
        // The search "example" shows every server, so by latency the Netherlands leads with
        // Amsterdam before Rotterdam, Germany follows, and silent Switzerland keeps Geneva before
        // Zurich.
        QTest::newRow("searching") << "example" << QStringList{"", "Amsterdam", "Rotterdam", "", "Frankfurt", "Berlin", "Hamburg", "", "Geneva", "Zurich"}
                                   << QStringList{"", "Berlin", "Frankfurt", "Hamburg", "", "Amsterdam", "Rotterdam", "", "Geneva", "Zurich"};
    }

    // Turning the sort on emits sortByLatencyChanged and one modelReset, and the rows then follow
    // latency. New latencies re-sort at once, and turning the sort off restores name order with
    // the same rows open.
    void sortByLatency()
    {
        QFETCH(QString, phrase);
        QFETCH(QStringList, sortedCities);
        QFETCH(QStringList, byNameCities);
        ServerListModel model(ServerListModel::Full, nullptr, &announcements);
        // A new order is told as a reset, in step with the rows.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.createServerList(feed);
        model.setLatencies(probed());
        model.expandCurrentItem(serverIdOf(QStringLiteral("Germany"), model), true);
        model.search(phrase);
        QSignalSpy sorted(&model, &ServerListModel::sortByLatencyChanged);
        QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
        model.setSortByLatency(true);
        QCOMPARE(sorted.size(), 1);
        QCOMPARE(reset.size(), 1);
        QCOMPARE(column(model, ServerListModel::City), sortedCities);
        if (phrase.isEmpty())
            QCOMPARE(column(model, ServerListModel::CountryName).first(), QStringLiteral("Netherlands"));
        // New answers reorder the list at once.
        QHash<QString, int> later = probed();
        // A 5 ms answer for Germany's unprobed server lowers its best to 5, below the Netherlands'
        // 30, so Germany moves to the top.
        later.insert(QStringLiteral("192.0.2.13"), 5);
        model.setLatencies(later);
        QCOMPARE(column(model, ServerListModel::CountryName).first(), QStringLiteral("Germany"));
        model.setLatencies(probed());
        model.setSortByLatency(false);
        QCOMPARE(column(model, ServerListModel::City), byNameCities);
        // Only the full list has an order to choose.
        ServerListModel recent(ServerListModel::Recent, nullptr, &announcements);
        // A Recent model ignores the request and keeps sortByLatency false.
        recent.setSortByLatency(true);
        QVERIFY(!recent.sortByLatency());
    }

    // Opening Germany inserts its three servers in one rowsInserted and emits
    // expandableStateChanged with the id and true; opening it again adds nothing. Closing removes
    // them in one rowsRemoved, and a second close emits nothing.
    void expandingInsertsTheCountrysServersOnce()
    {
        ServerListModel model(ServerListModel::Full, nullptr, &announcements);
        model.createServerList(feed);
        const QString germany = serverIdOf(QStringLiteral("Germany"), model);
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        QSignalSpy state(&model, &ServerListModel::expandableStateChanged);

        model.expandCurrentItem(germany, true);
        QCOMPARE(column(model, ServerListModel::City), (QStringList{"", "Berlin", "Frankfurt", "Hamburg", "", ""}));
        QCOMPARE(inserted.size(), 1);
        // rowsInserted passes parent, first and last, so the servers fill rows 1 to 3, right under
        // the Germany row at 0.
        QCOMPARE(inserted.at(0).at(1).toInt(), 1);
        QCOMPARE(inserted.at(0).at(2).toInt(), 3);
        QCOMPARE(state.size(), 1);
        QCOMPARE(state.at(0), (QVariantList{germany, true}));
        QCOMPARE(model.attrBasicLabelText(1), QStringLiteral("Berlin"));
        // Server rows take a star but cannot be expanded.
        QVERIFY(model.attrFavoriteIconVisible(1));
        QVERIFY(!model.attrExpandable(1));

        model.expandCurrentItem(germany, true);
        QCOMPARE(model.rowCount(), 6);
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(state.size(), 1);

        model.expandCurrentItem(germany, false);
        QCOMPARE(column(model, ServerListModel::CountryName), (QStringList{"Germany", "Netherlands", "Switzerland"}));
        QCOMPARE(removed.size(), 1);
        model.expandCurrentItem(germany, false);
        QCOMPARE(removed.size(), 1);
        QCOMPARE(state.size(), 2);
    }

    // Expanding or collapsing by a server's address only logs an info line and leaves the rows as
    // they are. An id found nowhere logs a warning instead.
    void expandingAServerRowChangesNothing()
    {
        ServerListModel model(ServerListModel::Full, nullptr, &announcements);
        model.createServerList(feed);
        model.expandCurrentItem(serverIdOf(QStringLiteral("Netherlands"), model), true);
        const QStringList rows = column(model, ServerListModel::Id);
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^ServerListModel: Can't find servers for expandable operation, list is empty for server '192.0.2.21'$")));
        model.expandCurrentItem(ipOf(feed, QStringLiteral("nl1.example")), true);
        model.expandCurrentItem(ipOf(feed, QStringLiteral("nl1.example")), false);
        QCOMPARE(column(model, ServerListModel::Id), rows);

        QTest::ignoreMessage(QtWarningMsg, "ServerListModel: Can't find server 'nowhere' for expandable operation: 1");
        model.expandCurrentItem(QStringLiteral("nowhere"), true);
        QCOMPARE(column(model, ServerListModel::Id), rows);
    }

    // expandAll opens every country, giving 3 + 7 = 10 rows, and collapseAll folds them back. The
    // Recommended list has no countries: expandAll leaves its seven rows, and expandCurrentItem
    // warns.
    void expandAllAndCollapseAll()
    {
        ServerListModel model(ServerListModel::Full, nullptr, &announcements);
        model.createServerList(feed);
        model.expandAll();
        QCOMPARE(model.rowCount(), 3 + feed.size());
        QCOMPARE(column(model, ServerListModel::City),
                 (QStringList{"", "Berlin", "Frankfurt", "Hamburg", "", "Amsterdam", "Rotterdam", "", "Geneva", "Zurich"}));
        model.collapseAll();
        QCOMPARE(column(model, ServerListModel::CountryName), (QStringList{"Germany", "Netherlands", "Switzerland"}));

        ServerListModel recommended(ServerListModel::Recommended, nullptr, &announcements);
        // With no saved choice, handing servers to the Recommended list makes it pick the nearest
        // one and log this line.
        QTest::ignoreMessage(QtInfoMsg, "RecomendedServersModel: Default location not set, switching to the nearest server");
        recommended.setServerList(feed);
        recommended.expandAll();
        QTest::ignoreMessage(QtWarningMsg, "RecomendedServersModel: This model can't be expanded!");
        recommended.expandCurrentItem(feed.first().id, true);
        QCOMPARE(recommended.rowCount(), feed.size());
        QVERIFY(!recommended.expandableModel());
        QVERIFY(!recommended.attrExpandable(0));
    }

    // isEmpty is true while rows exist and false with none, including on a new model;
    // isEmptyChanged carries each new value.
    void isEmptyIsTrueWhileThereAreRows()
    {
        ServerListModel model(ServerListModel::Full, nullptr, &announcements);
        QVERIFY(!model.isEmpty());
        QVERIFY(!model.property("isEmpty").toBool());
        QSignalSpy changed(&model, &ServerListModel::isEmptyChanged);
        model.createServerList(feed);
        QVERIFY(model.isEmpty());
        QCOMPARE(changed.takeFirst().at(0).toBool(), true);
        model.createServerList(Servers());
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(!model.isEmpty());
        QCOMPARE(changed.takeFirst().at(0).toBool(), false);
    }

    // For the Recommended list, a shared name, an index past the end and text that is no host name
    // all end on edge.example in Geneva. An unknown name selects nothing, and the text reads "Not
    // selected".
    void updateCurrentServer_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("serverId");
        QTest::addColumn<QString>("expectedName");
        QTest::addColumn<QString>("expectedCity");
        QTest::addColumn<QString>("expectedText");

        const int full = ServerListModel::Full;
        const int nearest = ServerListModel::Recommended;
        // The feed's fourth server, counted from 0 in feed order (grouped by country, then city).
        QTest::newRow("index") << full << "3" << "de1.example" << "" << "Germany, Frankfurt";
        QTest::newRow("address") << full << "192.0.2.21" << "nl1.example" << "" << "Netherlands, Amsterdam";
        QTest::newRow("name of a collapsed country's server") << full << "nl1.example" << "nl1.example" << "" << "Netherlands, Amsterdam";
        QTest::newRow("address of the second of two equal names") << nearest << "192.0.2.22" << "edge.example" << "Rotterdam" << "Netherlands, Rotterdam";
        QTest::newRow("name shared by two") << nearest << "edge.example" << "edge.example" << "Geneva" << "Switzerland, Geneva";
        QTest::newRow("unknown name") << nearest << "gone.example" << "" << "" << "Not selected";
        QTest::newRow("index past the end") << nearest << "99" << "edge.example" << "Geneva" << "Switzerland, Geneva";
        QTest::newRow("no host name at all") << nearest << "not a host" << "edge.example" << "Geneva" << "Switzerland, Geneva";
    }

    void updateCurrentServer()
    {
        QFETCH(int, type);
        QFETCH(QString, serverId);
        QFETCH(QString, expectedName);
        QFETCH(QString, expectedCity);
        QFETCH(QString, expectedText);

        // A saved choice keeps the recommended list from choosing on its own.
        GeneralSettings::instance()->saveCurrentServerId(QStringLiteral("nl1.example"));
        ServerListModel model(ServerListModel::Type(type), nullptr, &announcements);
        model.createServerList(feed, false);
        QSignalSpy announced(&model, &ServerListModel::serverIpChanged);
        QSignalSpy texts(&model, &ServerListModel::locationTextChanged);
        model.updateCurrentServer(serverId);

        // With no expected server the address is empty, and then nothing may be announced.
        const QString ip = ipOf(feed, expectedName, expectedCity);
        QCOMPARE(model.serverIp(), ip);
        QCOMPARE(model.locationText(), expectedText);
        QCOMPARE(announced.size(), ip.isEmpty() ? 0 : 1);
        if (!ip.isEmpty()) {
            QCOMPARE(announced.at(0).at(0).toString(), ip);
            QCOMPARE(texts.at(0).at(0).toString(), expectedText);
            // An announcement is also written into the shared AnnouncedChoice.
            QCOMPARE(announcements.serverIp, ip);
        }
    }

    // An empty id is ignored, so the last choice stays.
    void emptyChoiceChangesNothing()
    {
        ServerListModel model(ServerListModel::Full, nullptr, &announcements);
        model.createServerList(feed);
        model.updateCurrentServer(QStringLiteral("192.0.2.31"));
        model.updateCurrentServer(QString());
        QCOMPARE(model.serverIp(), QStringLiteral("192.0.2.31"));
    }

    // Codes in any case, the start of a country name, and a lower-case name all find the country.
    // A country with no servers, or an unknown code, changes nothing.
    void countrySearch_data()
    {
        QTest::addColumn<QString>("serverId");
        QTest::addColumn<QString>("countryCode"); // empty: not found, nothing changes

        QTest::newRow("code") << "de" << "de";
        QTest::newRow("code in capitals") << "NL" << "nl";
        QTest::newRow("start of a country name") << "Switz" << "ch";
        QTest::newRow("country name, small letters") << "germany" << "de";
        QTest::newRow("country without servers") << "France" << "";
        QTest::newRow("unknown code") << "xx" << "";
    }

    void countrySearch()
    {
        QFETCH(QString, serverId);
        QFETCH(QString, countryCode);

        ServerListModel model(ServerListModel::Full, nullptr, &announcements);
        model.createServerList(feed);
        model.updateCurrentServer(QStringLiteral("192.0.2.31"));
        QSignalSpy search(&model, &ServerListModel::searchCountry);
        QSignalSpy announced(&model, &ServerListModel::serverIpChanged);
        model.updateCurrentServer(serverId);

        QCOMPARE(announced.size(), 0);
        if (countryCode.isEmpty()) {
            QCOMPARE(search.size(), 0);
            QCOMPARE(model.serverIp(), QStringLiteral("192.0.2.31"));
            return;
        }
        // A country match emits searchCountry with the code and its flag path, sets locationText
        // to "Search" and clears serverIp, but announces no server.
        QCOMPARE(search.size(), 1);
        QCOMPARE(search.at(0).at(0).toString(), countryCode);
        QCOMPARE(search.at(0).at(1).toString(), QStringLiteral("qrc:/resources/icons/flags/%1.svg").arg(countryCode));
        QCOMPARE(model.locationText(), QStringLiteral("Search"));
        QCOMPARE(model.serverIp(), QString());
    }

    // A country row's own id selects that country just as its code does.
    void countryRowIdSelectsItsCountry()
    {
        ServerListModel model(ServerListModel::Full, nullptr, &announcements);
        model.createServerList(feed);
        QSignalSpy search(&model, &ServerListModel::searchCountry);
        model.updateCurrentServer(serverIdOf(QStringLiteral("Netherlands"), model));
        QCOMPARE(search.size(), 1);
        QCOMPARE(search.at(0).at(0).toString(), QStringLiteral("nl"));
        QCOMPARE(model.locationText(), QStringLiteral("Search"));
    }

    // Both models announce through one AnnouncedChoice, so what one list announced the other takes
    // silently. A different server is announced with its location text, and the image is announced
    // only when the flag changes.
    void announcementsAreSharedByTheModels()
    {
        ServerListModel full(ServerListModel::Full, nullptr, &announcements);
        ServerListModel recent(ServerListModel::Recent, nullptr, &announcements);
        full.createServerList(feed);
        recent.createRecentServerList(feed);
        QSignalSpy fullIp(&full, &ServerListModel::serverIpChanged);
        QSignalSpy fullImage(&full, &ServerListModel::locationImageSourceChanged);
        QSignalSpy recentIp(&recent, &ServerListModel::serverIpChanged);
        QSignalSpy recentText(&recent, &ServerListModel::locationTextChanged);

        full.updateCurrentServer(QStringLiteral("192.0.2.21"));
        QCOMPARE(fullIp.size(), 1);
        QCOMPARE(fullImage.at(0).at(0).toString(), QStringLiteral("qrc:/resources/icons/flags/nl.svg"));

        recent.updateCurrentServer(QStringLiteral("192.0.2.21"));
        QCOMPARE(recent.serverIp(), QStringLiteral("192.0.2.21"));
        // The Recent list takes the address the Full list already announced without emitting
        // anything.
        QCOMPARE(recentIp.size(), 0);
        QCOMPARE(recentText.size(), 0);

        recent.updateCurrentServer(QStringLiteral("192.0.2.22"));
        QCOMPARE(recentIp.size(), 1);
        QCOMPARE(recentText.at(0).at(0).toString(), QStringLiteral("Netherlands, Rotterdam"));

        // The same country keeps its flag: nothing new to say about the image.
        full.updateCurrentServer(QStringLiteral("192.0.2.21"), false);
        // Passing false records the choice without serverIpChanged.
        QCOMPARE(fullIp.size(), 1);
        QCOMPARE(full.serverIp(), QStringLiteral("192.0.2.21"));
        full.updateCurrentServer(QStringLiteral("192.0.2.21"));
        QCOMPARE(fullIp.size(), 2);
        QCOMPARE(fullImage.size(), 1);
    }

    // The saved id may be a name or an address. A saved server missing from the feed announces
    // nothing and logs a warning.
    void savedChoiceAtRebuild_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<bool>("announcedBefore");
        QTest::addColumn<QString>("expectedIp"); // empty: nothing announced

        QTest::newRow("server name, as the settings keep it") << "nl1.example" << false << "192.0.2.21";
        QTest::newRow("address") << "192.0.2.31" << false << "192.0.2.31";
        QTest::newRow("name announced by another list") << "nl1.example" << true << "192.0.2.21";
        QTest::newRow("server no longer in the feed") << "gone.example" << false << "";
    }

    void savedChoiceAtRebuild()
    {
        QFETCH(QString, saved);
        QFETCH(bool, announcedBefore);
        QFETCH(QString, expectedIp);

        GeneralSettings::instance()->saveCurrentServerId(saved);
        // Stands for another list having already announced the saved server.
        if (announcedBefore)
            announcements.serverIp = expectedIp;
        ServerListModel model(ServerListModel::Full, nullptr, &announcements);
        QSignalSpy announced(&model, &ServerListModel::serverIpChanged);
        MessageCapture log;
        model.createServerList(feed);

        QCOMPARE(announced.size(), expectedIp.isEmpty() ? 0 : 1);
        if (!expectedIp.isEmpty())
            QCOMPARE(announced.at(0).at(0).toString(), expectedIp);
        // Per the next check, the forced notice is logged when the saved server was already
        // announced elsewhere or is missing from the feed.
        const bool forced = log.messages(QtInfoMsg).contains(QStringLiteral("ServerListModel: Force emit notification: %1").arg(saved));
        QCOMPARE(forced, announcedBefore || expectedIp.isEmpty());
        if (expectedIp.isEmpty())
            QVERIFY(log.messages(QtWarningMsg).contains(QStringLiteral("ServerListModel: Saved server '%1' is not in the server list").arg(saved)));
    }

    // With nothing saved, the Recommended list announces the first server it is handed.
    // feed.mid(4) hands in the last three servers, each shown as its own row.
    void nearestListChoosesItsFirstServerWithoutSavedChoice()
    {
        ServerListModel model(ServerListModel::Recommended, nullptr, &announcements);
        QCOMPARE(model.objectName(), QStringLiteral("RecomendedServersModel"));
        QSignalSpy announced(&model, &ServerListModel::serverIpChanged);
        QTest::ignoreMessage(QtInfoMsg, "RecomendedServersModel: Default location not set, switching to the nearest server");
        model.setServerList(feed.mid(4));
        QCOMPARE(announced.size(), 1);
        QCOMPARE(announced.at(0).at(0).toString(), feed.at(4).ip);
        // Handed-in lists count as country rows for the pages.
        QCOMPARE(column(model, ServerListModel::CountryServer), (QStringList{"true", "true", "true"}));

        // Once it has announced, a new list keeps the choice.
        model.setServerList(feed.mid(3));
        // feed.mid(3) still holds the chosen server, and no second announcement comes.
        QCOMPARE(announced.size(), 1);
        QCOMPARE(model.serverIp(), feed.at(4).ip);
    }

    // Matching ignores case and surrounding blanks and looks at city, country name and server
    // name. A country row shows when it or one of its servers matches, and a whole country matches
    // by its name.
    void searchPhraseShowsMatchingRows_data()
    {
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<QStringList>("visible");

        const QStringList all{"Germany", "Berlin", "Frankfurt", "Hamburg", "Netherlands", "Amsterdam", "Rotterdam", "Switzerland", "Geneva", "Zurich"};
        QTest::newRow("empty") << "" << all;
        QTest::newRow("blanks") << "   " << all;
        QTest::newRow("city") << "berl" << QStringList{"Germany", "Berlin"};
        QTest::newRow("country name") << " GERMANY " << QStringList{"Germany", "Berlin", "Frankfurt", "Hamburg"};
        QTest::newRow("server name") << "edge" << QStringList{"Netherlands", "Rotterdam", "Switzerland", "Geneva"};
        QTest::newRow("address is not searched") << "192.0.2" << QStringList();
    }

    void searchPhraseShowsMatchingRows()
    {
        QFETCH(QString, phrase);
        QFETCH(QStringList, visible);

        ServerListModel model(ServerListModel::Full, nullptr, &announcements);
        model.createServerList(feed);
        model.expandAll();
        QStringList shown;
        for (int row = 0; row < model.rowCount(); ++row) {
            if (model.attrVisible(row, phrase))
                shown.append(model.attrBasicLabelText(row));
        }
        QCOMPARE(shown, visible);
        // SearchField joins the lower-case country, city, server name and address with colons; row
        // 2 is Frankfurt with every country open.
        QCOMPARE(column(model, ServerListModel::SearchField).at(2), QStringLiteral("germany:frankfurt:de1.example:192.0.2.11"));

        // The page's search keeps only those rows in the model. Rows that stay stay (a view keeps
        // their delegates): told as removals and insertions, never as a reset.
        ServerListModel searched(ServerListModel::Full, nullptr, &announcements);
        QAbstractItemModelTester tester(&searched, QAbstractItemModelTester::FailureReportingMode::QtTest);
        searched.createServerList(feed);
        const QPersistentModelIndex germany = searched.index(0);
        QSignalSpy reset(&searched, &QAbstractItemModel::modelReset);
        // A non-empty phrase keeps the matches with their countries open, while an empty or blank
        // one leaves only the folded country rows.
        searched.search(phrase);
        QStringList labels;
        for (int row = 0; row < searched.rowCount(); ++row)
            labels.append(searched.attrBasicLabelText(row));
        const QStringList folded{"Germany", "Netherlands", "Switzerland"};
        QCOMPARE(labels, phrase.trimmed().isEmpty() ? folded : visible);
        QCOMPARE(reset.count(), 0);
        // A persistent index to Germany stays valid only if its row was kept, and then still reads
        // Germany.
        QCOMPARE(germany.isValid(), labels.contains(QStringLiteral("Germany")));
        if (germany.isValid())
            QCOMPARE(germany.data(ServerListModel::CountryName).toString(), QStringLiteral("Germany"));
        // A new feed during the search shows what matches in it; clearing folds every country.
        searched.setServerList(feed);
        // After the new feed the rows match the earlier search result in count.
        QCOMPARE(searched.rowCount(), labels.size());
        searched.search(QString());
        QCOMPARE(column(searched, ServerListModel::CountryName), folded);
    }

    // Row 3 lies past the three country rows. attrVisible warns and answers true, and data on that
    // row or on an invalid index reads "0" for these roles.
    void rowOutsideTheList()
    {
        ServerListModel model(ServerListModel::Full, nullptr, &announcements);
        model.createServerList(feed);
        QTest::ignoreMessage(QtWarningMsg, "ServerListModel: Attr, out of index: 3");
        QVERIFY(model.attrVisible(3, QStringLiteral("x")));
        for (int role : {int(ServerListModel::Id), int(ServerListModel::CountryName), int(ServerListModel::Favorite)}) {
            QCOMPARE(model.data(QModelIndex(), role).toString(), QStringLiteral("0"));
            QCOMPARE(model.data(model.index(3), role).toString(), QStringLiteral("0"));
        }
        // Rows out of range answer false for both expandable and star.
        QVERIFY(!model.attrExpandable(-1));
        QVERIFY(!model.attrFavoriteIconVisible(7));
    }

    // Removal succeeds only for a span inside the rows, here all three or the middle one. A start
    // before 0 or at the end, a span running past the end, and a count of 0 are refused and leave
    // all three rows.
    void removeRows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("left"); // empty: refused

        QTest::newRow("all") << 0 << 3 << QStringList{};
        QTest::newRow("middle") << 1 << 1 << QStringList{"Germany", "Switzerland"};
        QTest::newRow("before the first") << -1 << 1 << QStringList{"Germany", "Netherlands", "Switzerland"};
        QTest::newRow("past the last") << 3 << 1 << QStringList{"Germany", "Netherlands", "Switzerland"};
        QTest::newRow("running past the end") << 2 << 2 << QStringList{"Germany", "Netherlands", "Switzerland"};
        QTest::newRow("none") << 0 << 0 << QStringList{"Germany", "Netherlands", "Switzerland"};
    }

    void removeRows()
    {
        QFETCH(int, row);
        QFETCH(int, count);
        QFETCH(QStringList, left);

        ServerListModel model(ServerListModel::Full, nullptr, &announcements);
        model.createServerList(feed);
        const bool removed = model.removeRows(row, count);
        // Success is read from the rows left: fewer than three means the removal took place.
        QCOMPARE(removed, left.size() < 3);
        QCOMPARE(column(model, ServerListModel::CountryName), left);
    }
};

QTEST_GUILESS_MAIN(TestServerListModel)
#include "tst_server_list_model.moc"
