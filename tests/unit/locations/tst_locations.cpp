/*
 * Tests the country-name table, the building of a Location from a geo-IP JSON reply, copying and
 * favorites, and LocationPool's lookups, out-of-range handling, expanded mode and selection.
 * Favorites are checked through GeneralSettings, which the test environment member sets up.
 * Expected log lines are registered with QTest::ignoreMessage before the call that logs them, and
 * a registered line that never appears fails the test.
 */
#include "base/country_names.h"
#include "locations/location.h"
#include "locations/location_pool.h"
#include "settings/general_settings.h"
#include "test_environment.h"

#include <QScopedPointer>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The fields sit under a "data" object; this body is reused wherever a complete, valid reply is
// needed.
const QByteArray viennaBody = R"({"data":{"name":"Home","ip":"192.0.2.7","city":"Vienna","iso_code":"AT"}})";

} // namespace

class TestLocations : public QObject
{
    Q_OBJECT

    TestEnvironment environment;

private slots:
    void countryTable()
    {
        // Lookups ignore the case of the code: "GB" and "gb" give the same name, and a name maps
        // back to its lower-case code.
        QCOMPARE(countryName(QStringLiteral("gb")), QStringLiteral("United Kingdom"));
        QCOMPARE(countryName(QStringLiteral("GB")), countryName(QStringLiteral("gb")));
        QVERIFY(isKnownCountry(QStringLiteral("GB")));
        QCOMPARE(countryName(QStringLiteral("at")), QStringLiteral("Austria"));
        QCOMPARE(countryCodeByName(QStringLiteral("Germany")), QStringLiteral("de"));
        QCOMPARE(countryCodeByName(countryName(QStringLiteral("gb"))), QStringLiteral("gb"));

        // An unknown code, an empty code and an unknown name all give empty results instead of
        // failing.
        QVERIFY(!isKnownCountry(QStringLiteral("zz")));
        QCOMPARE(countryName(QStringLiteral("zz")), QString());
        QCOMPARE(countryName(QString()), QString());
        QCOMPARE(countryCodeByName(QStringLiteral("Atlantis")), QString());
    }

    void geoIpReply_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("fields"); // name, ip, city, iso_code
        QTest::addColumn<QStringList>("criticalLines");
        const QStringList none{QString(), QString(), QString(), QString()};
        QTest::newRow("good") << viennaBody << QStringList{QStringLiteral("Home"), QStringLiteral("192.0.2.7"), QStringLiteral("Vienna"), QStringLiteral("AT")}
                              << QStringList();
        // A reply without a "data" object, or whose "data" is not an object, gives four empty
        // fields and logs nothing critical.
        QTest::newRow("no data") << QByteArray(R"({"name":"Home","ip":"192.0.2.7"})") << none << QStringList();
        QTest::newRow("data is no object") << QByteArray(R"({"data":"192.0.2.7"})") << none << QStringList();
        // Numbers are turned into text, so 3.5 becomes "3.5", while null, arrays and objects give
        // empty fields.
        QTest::newRow("numbers for texts") << QByteArray(R"({"data":{"name":1,"ip":2,"city":3.5,"iso_code":4}})")
                                           << QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3.5"), QStringLiteral("4")}
                                           << QStringList();
        QTest::newRow("other types") << QByteArray(R"({"data":{"name":null,"ip":[1],"city":{"a":1}}})") << none << QStringList();
        QTest::newRow("array at top level") << QByteArray(R"([{"data":{"name":"Home"}}])") << none << QStringList();
        // Only an empty body or unparsable JSON logs critical lines; "<html>" is 6 bytes long,
        // which the second expected line reports.
        QTest::newRow("empty body") << QByteArray() << none << QStringList{QStringLiteral("^Location: Data is empty$")};
        QTest::newRow("not JSON") << QByteArray("<html>") << none
                                  << QStringList{QStringLiteral("^Location: Cannot parse JSON document. Error: '.+'$"),
                                                 QStringLiteral("^Location: 6 bytes, the error at offset \\d+$")};
    }

    void geoIpReply()
    {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, criticalLines);
        for (const QString& line : criticalLines)
            QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(line));
        QObject parent;
        // Even for a bad body the call returns an object, parented to the given owner and named
        // "Location".
        Location* location = Location::fromGeoIpReply(body, &parent);
        QCOMPARE(location->parent(), &parent);
        QCOMPARE(location->objectName(), QStringLiteral("Location"));
        QCOMPARE(QStringList({location->name(), location->ip(), location->city(), location->countryCode()}), fields);
        QVERIFY(!location->isFavorite());
    }

    void copyCarriesEveryField()
    {
        QScopedPointer<Location> original(Location::fromGeoIpReply(viennaBody));
        // setFavorite logs a "ServerData:" info line, which is registered as expected before the
        // call.
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^ServerData: ")));
        original->setFavorite(true);
        QObject parent;
        // The copy takes the new parent but keeps all four fields and the favorite flag of the
        // original.
        auto* copy = new Location(*original, &parent);
        QCOMPARE(copy->parent(), &parent);
        QCOMPARE(copy->objectName(), QStringLiteral("Location"));
        QCOMPARE(QStringList({copy->name(), copy->ip(), copy->city(), copy->countryCode()}),
                 QStringList({original->name(), original->ip(), original->city(), original->countryCode()}));
        QVERIFY(copy->isFavorite());
    }

    void countryTexts()
    {
        // Without an iso_code the country reads "Not set" and the flag source is empty.
        QScopedPointer<Location> location(Location::fromGeoIpReply(R"({"data":{"city":"Vienna"}})"));
        QCOMPARE(location->countryName(), QStringLiteral("Not set"));
        QCOMPARE(location->countryAndCity(), QStringLiteral("Not set, Vienna"));
        QCOMPARE(location->countryFlagSource(), QString());

        // setAddress replaces both the ip and the country code, which updates the country name and
        // the combined text.
        location->setAddress(QStringLiteral("192.0.2.9"), QStringLiteral("AT"));
        QCOMPARE(location->ip(), QStringLiteral("192.0.2.9"));
        QCOMPARE(location->countryName(), QStringLiteral("Austria"));
        QCOMPARE(location->countryAndCity(), QStringLiteral("Austria, Vienna"));

        location->setAddress(QString(), QStringLiteral("zz"));
        QCOMPARE(location->countryName(), QString());
        // An unknown code gives an empty name, a warning and the unknown flag.
        QTest::ignoreMessage(QtWarningMsg, "Utils: Resource for country code 'zz' does not exist");
        QCOMPARE(location->countryFlagSource(), QStringLiteral("qrc:/resources/icons/flags/unknown.svg"));
    }

    void favoriteSignalsOnlyChanges()
    {
        QScopedPointer<Location> location(Location::fromGeoIpReply(viennaBody));
        QSignalSpy changed(location.data(), &Location::favoriteChanged);
        QTest::ignoreMessage(QtInfoMsg, "ServerData: City: 'Vienna', country code: 'AT', favorite: 1, ip: '192.0.2.7', name: 'Home'");
        // Setting the value through the property system and then through setFavorite(true) again,
        // followed by one false, must give only two signals, so a repeated true emits nothing.
        QVERIFY(location->setProperty("favorite", true));
        location->setFavorite(true);
        // The favorite is stored in GeneralSettings under the location's name, "Home", and removed
        // again when it is cleared.
        QCOMPARE(GeneralSettings::instance()->favorites(), QStringList{QStringLiteral("Home")});
        QTest::ignoreMessage(QtInfoMsg, "ServerData: City: 'Vienna', country code: 'AT', favorite: 0, ip: '192.0.2.7', name: 'Home'");
        location->setFavorite(false);
        QCOMPARE(changed.size(), 2);
        QCOMPARE(GeneralSettings::instance()->favorites(), QStringList());
        QCOMPARE(changed.at(0).at(0).toBool(), true);
        QCOMPARE(changed.at(1).at(0).toBool(), false);
        QCOMPARE(location->property("favorite").toBool(), false);
    }

    void poolOutOfRange_data()
    {
        QTest::addColumn<int>("index");
        // -1 and 2, which equals the size, lie just outside the valid indexes 0 and 1.
        QTest::newRow("negative") << -1;
        QTest::newRow("size") << 2;
    }

    void poolOutOfRange()
    {
        QFETCH(int, index);
        Location first;
        Location second;
        LocationPool pool;
        pool.addLocation(&first);
        pool.addLocation(&second);
        QCOMPARE(pool.size(), 2);
        QCOMPARE(pool.locationAtIndex(1), &second);
        QTest::ignoreMessage(QtCriticalMsg, qPrintable(QStringLiteral("LocationPool: Requested location out of range: %1").arg(index)));
        QCOMPARE(pool.locationAtIndex(index), nullptr);
    }

    void poolAnswersForItsFirstLocation()
    {
        LocationPool pool;
        QCOMPARE(pool.objectName(), QStringLiteral("LocationPool"));
        // An empty pool answers like a location without a country: "Not set" and an empty flag
        // source.
        QCOMPARE(pool.countryName(), QStringLiteral("Not set"));
        QCOMPARE(pool.countryFlagSource(), QString());

        QScopedPointer<Location> vienna(Location::fromGeoIpReply(viennaBody));
        pool.addLocation(vienna.data());
        QCOMPARE(pool.countryName(), QStringLiteral("Austria"));

        // After the pooled object is destroyed the entry still counts toward size() but reads as
        // null, and the pool falls back to "Not set".
        vienna.reset();
        QCOMPARE(pool.size(), 1);
        QCOMPARE(pool.locationAtIndex(0), nullptr);
        QCOMPARE(pool.countryName(), QStringLiteral("Not set"));

        pool.clear();
        QCOMPARE(pool.size(), 0);
    }

    void expandedModeSignalsOnlyChanges()
    {
        LocationPool pool;
        QSignalSpy changed(&pool, &LocationPool::expandedModeChanged);
        // Because false emits nothing and the two true calls emit once, expanded mode starts as
        // false and only real changes signal.
        pool.setExpandedMode(false);
        pool.setExpandedMode(true);
        pool.setExpandedMode(true);
        QCOMPARE(changed.size(), 1);
        QVERIFY(pool.isExpandedMode());
    }

    void selectedLocation_data()
    {
        QTest::addColumn<QByteArray>("selectedBody"); // empty: the pooled object itself
        QTest::addColumn<bool>("nullSelection");
        QTest::addColumn<bool>("selected");
        // A separate object with equal name, ip and country counts as selected; a different ip or
        // country, or a null selection, does not.
        QTest::newRow("same object") << QByteArray() << false << true;
        QTest::newRow("equal name, ip and country") << viennaBody << false << true;
        QTest::newRow("other ip") << QByteArray(R"({"data":{"name":"Home","ip":"192.0.2.8","city":"Vienna","iso_code":"AT"}})") << false << false;
        QTest::newRow("other country") << QByteArray(R"({"data":{"name":"Home","ip":"192.0.2.7","iso_code":"DE"}})") << false << false;
        QTest::newRow("null") << QByteArray() << true << false;
    }

    void selectedLocation()
    {
        QFETCH(QByteArray, selectedBody);
        QFETCH(bool, nullSelection);
        QFETCH(bool, selected);
        QScopedPointer<Location> pooled(Location::fromGeoIpReply(viennaBody));
        QScopedPointer<Location> other(selectedBody.isEmpty() ? nullptr : Location::fromGeoIpReply(selectedBody));
        const Location* selection = nullSelection ? nullptr : other ? other.data() : pooled.data();

        LocationPool pool;
        pool.addLocation(pooled.data());
        QSignalSpy changed(&pool, &LocationPool::hasSelectedLocationChanged);
        // Calling twice with the same selection gives two signals in every row, so the signal
        // fires on each update and not only when the result changes.
        pool.updateSelectedLocation(selection);
        pool.updateSelectedLocation(selection);
        QCOMPARE(pool.hasSelectedLocation(), selected);
        QCOMPARE(changed.size(), 2);
        QCOMPARE(changed.last().at(0).toBool(), selected);
        QCOMPARE(pool.property("hasSelectedLocation").toBool(), selected);
    }

    void destroyedLocationIsNeverSelected()
    {
        QScopedPointer<Location> pooled(Location::fromGeoIpReply(viennaBody));
        QScopedPointer<Location> selection(Location::fromGeoIpReply(viennaBody));
        LocationPool pool;
        pool.addLocation(pooled.data());
        pool.updateSelectedLocation(selection.data());
        QVERIFY(pool.hasSelectedLocation());
        // Once the pooled object is gone, the same selection no longer matches anything.
        pooled.reset();
        pool.updateSelectedLocation(selection.data());
        QVERIFY(!pool.hasSelectedLocation());
    }
};

// Location and LocationPool are QObjects that need no GUI application.
QTEST_GUILESS_MAIN(TestLocations)
#include "tst_locations.moc"
