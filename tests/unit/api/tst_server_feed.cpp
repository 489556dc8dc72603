/*
 * Tests parseServers, which reads an XML server list into Servers, along with the lookup helpers
 * that work on Server values. The helpers in the anonymous namespace build small feeds as text.
 * Each test parses a feed and compares the names that survive, and the warnings MessageCapture
 * collects, with expected lists in order. Cases cover hidden, duplicate, loadless, unknown-country
 * and bad-address entries, grouping and sorting, truncated and hostile documents, and a feed of
 * twenty thousand servers. TestEnvironment is held as a member for the life of the test object.
 */
#include "api/server_feed.h"
#include "message_capture.h"
#include "test_environment.h"

#include <QRandomGenerator>
#include <QtTest>

namespace {

// Wraps the attributes in a self-closing server element. With nothing else given it still makes an
// element, which the "not valid" row relies on.
QString serverElement(const QString& attributes)
{
    return QStringLiteral("<server %1/>").arg(attributes);
}

// Puts the elements side by side, with nothing between them, inside a serverList root after the
// XML declaration.
QString feed(const QStringList& servers)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<serverList>") + servers.join(QString()) + QStringLiteral("</serverList>");
}

// The default extra marks the server visible with status 1 and load 10, so it passes the filters
// unless a row overrides extra. extra comes first in the attribute list.
QString server(const QString& name, const QString& country, const QString& city, const QString& ip,
               const QString& extra = QStringLiteral("visible=\"1\" status=\"1\" cpu=\"10.00\""))
{
    return serverElement(QStringLiteral("%1 capacity=\"100\" ip=\"%2\" name=\"%3\" city=\"%4\" country=\"%5\"").arg(extra, ip, name, city, country));
}

// Collects names in result order so that whole lists can be compared at once.
QStringList names(const Servers& servers)
{
    QStringList list;
    for (const Server& s : servers)
        list.append(s.name);
    return list;
}

} // namespace

class TestServerFeed : public QObject
{
    Q_OBJECT

    TestEnvironment environment;

private slots:
    // With visible="0" but status="1" the server is still returned. The city loses "NL " because
    // the code is written the same way, the id is the ip, and cpu "12.50" becomes load 12.5.
    void readsTheAttributes()
    {
        const Servers servers = parseServers(feed({server(QStringLiteral("nl1.example"), QStringLiteral("NL"), QStringLiteral("NL Amsterdam"), QStringLiteral("192.0.2.10"),
                                                          QStringLiteral("visible=\"0\" status=\"1\" cpu=\"12.50\""))}));
        QCOMPARE(servers.count(), 1);
        const Server& s = servers.first();
        QCOMPARE(s.name, QStringLiteral("nl1.example"));
        QCOMPARE(s.city, QStringLiteral("Amsterdam"));
        QCOMPARE(s.countryCode, QStringLiteral("NL"));
        QCOMPARE(s.ip, QStringLiteral("192.0.2.10"));
        QCOMPARE(s.id, s.ip);
        QCOMPARE(s.capacity, 100);
        QCOMPARE(s.load, 12.5f);
        // Flags default to false and reserved to zero for a parsed server.
        QVERIFY(!s.favorite && !s.isCountry && !s.useName);
        QCOMPARE(s.reserved, 0);
    }

    void filtersAndGroups_data()
    {
        QTest::addColumn<QStringList>("elements");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("warnings");

        // A server with visible and status both "0", and one with neither attribute, are dropped
        // without any warning.
        QTest::newRow("hidden servers are silent")
            << QStringList{server(QStringLiteral("a"), QStringLiteral("DE"), QStringLiteral("Berlin"), QStringLiteral("192.0.2.1"), QStringLiteral("visible=\"0\" status=\"0\" cpu=\"1\"")),
                           server(QStringLiteral("b"), QStringLiteral("DE"), QStringLiteral("Bonn"), QStringLiteral("192.0.2.2"), QStringLiteral("cpu=\"1\""))}
            << QStringList() << QStringList();
        QTest::newRow("prefix removal is case-sensitive")
            << QStringList{server(QStringLiteral("lower"), QStringLiteral("de"), QStringLiteral("DE Munich"), QStringLiteral("192.0.2.3"))}
            << QStringList{QStringLiteral("lower")} << QStringList();
        // All three copies share name, place and address, and the third differs only in its
        // attributes. The first is kept, and each later copy gives its own warning.
        QTest::newRow("duplicates, also when only the load differs")
            << QStringList{server(QStringLiteral("x"), QStringLiteral("SE"), QStringLiteral("Stockholm"), QStringLiteral("192.0.2.4")),
                           server(QStringLiteral("x"), QStringLiteral("SE"), QStringLiteral("Stockholm"), QStringLiteral("192.0.2.4")),
                           server(QStringLiteral("x"), QStringLiteral("SE"), QStringLiteral("Stockholm"), QStringLiteral("192.0.2.4"), QStringLiteral("visible=\"1\" cpu=\"55.10\""))}
            << QStringList{QStringLiteral("x")}
            << QStringList{QStringLiteral("Server: Server 'x' has duplicates, skipped"), QStringLiteral("Server: Server 'x' has duplicates, skipped")};
        // cpu "0.00" counts as no load: the server is set aside with a warning that quotes the
        // value as written. cpu "0" is taken as a real load.
        QTest::newRow("no load is set aside, zero is taken")
            << QStringList{server(QStringLiteral("idle"), QStringLiteral("CH"), QStringLiteral("Zurich"), QStringLiteral("192.0.2.5"), QStringLiteral("visible=\"1\" cpu=\"0.00\"")),
                           server(QStringLiteral("zero"), QStringLiteral("CH"), QStringLiteral("Geneva"), QStringLiteral("192.0.2.6"), QStringLiteral("visible=\"1\" cpu=\"0\""))}
            << QStringList{QStringLiteral("zero")} << QStringList{QStringLiteral("Server: Not available: CH, Zurich (0.00)")};
        QTest::newRow("unknown country")
            << QStringList{server(QStringLiteral("nowhere"), QStringLiteral("ZZ"), QStringLiteral("Atlantis"), QStringLiteral("192.0.2.7"))}
            << QStringList()
            << QStringList{QStringLiteral("Server: Server 'nowhere' does not have valid country code, skipped")};
        // An element with no name, address or place is invalid, and its warning shows an empty
        // name.
        QTest::newRow("not valid")
            << QStringList{serverElement(QStringLiteral("visible=\"1\" cpu=\"3\""))}
            << QStringList() << QStringList{QStringLiteral("Server: Server '' is not valid, skipped")};
        // Country codes group regardless of case ("se", "DE", "de", "De"). Groups come out as AT,
        // DE, SE, and inside DE servers are ordered by city: Berlin, Frankfurt, Munich.
        QTest::newRow("grouped by country in any case, sorted by city")
            << QStringList{server(QStringLiteral("se"), QStringLiteral("se"), QStringLiteral("Stockholm"), QStringLiteral("192.0.2.20")),
                           server(QStringLiteral("de-m"), QStringLiteral("DE"), QStringLiteral("Munich"), QStringLiteral("192.0.2.21")),
                           server(QStringLiteral("at"), QStringLiteral("AT"), QStringLiteral("Vienna"), QStringLiteral("192.0.2.22")),
                           server(QStringLiteral("de-b"), QStringLiteral("de"), QStringLiteral("Berlin"), QStringLiteral("192.0.2.23")),
                           server(QStringLiteral("de-f"), QStringLiteral("De"), QStringLiteral("Frankfurt"), QStringLiteral("192.0.2.24"))}
            << QStringList{QStringLiteral("at"), QStringLiteral("de-b"), QStringLiteral("de-f"), QStringLiteral("de-m"), QStringLiteral("se")}
            << QStringList();
        // Here the test passes an empty string, not an empty serverList, and expects no servers
        // and no warnings.
        QTest::newRow("empty document") << QStringList() << QStringList() << QStringList();
        QStringList hostile;
        // Addresses with a space and option text, shell separators, a slash, a leading dash, dots
        // only, or an ampersand (the escaped &amp; reaches the parser as '&') must all be
        // rejected.
        const QStringList badAddresses{QStringLiteral("198.51.100.7 --up"), QStringLiteral("a;b"), QStringLiteral("x|y"), QStringLiteral("bad/host"),
                                       QStringLiteral("-dash"), QStringLiteral(".."), QStringLiteral("192.0.2.30&amp;calc")};
        for (int i = 0; i < badAddresses.size(); ++i)
            hostile.append(server(QStringLiteral("bad%1").arg(i), QStringLiteral("DE"), QStringLiteral("Berlin"), badAddresses.at(i)));
        // A plain host name is a valid address and keeps this server.
        hostile.append(server(QStringLiteral("good"), QStringLiteral("DE"), QStringLiteral("Bonn"), QStringLiteral("de1.example")));
        QStringList many;
        QStringList named;
        // A thousand servers with the unknown code ZZ: only the first twenty are named in
        // warnings, and one more line counts the other 980.
        for (int i = 0; i < 1000; ++i)
            many.append(server(QStringLiteral("n%1").arg(i), QStringLiteral("ZZ"), QStringLiteral("Atlantis"), QStringLiteral("192.0.2.8")));
        for (int i = 0; i < 20; ++i)
            named.append(QStringLiteral("Server: Server 'n%1' does not have valid country code, skipped").arg(i));
        QTest::newRow("a thousand bad servers: twenty named, the rest counted")
            << many << QStringList() << named + QStringList{QStringLiteral("Server: Skipped 980 more servers")};
        // All seven bad addresses share a single warning that gives the count and only the first
        // five names, followed by "...".
        QTest::newRow("addresses that are no host name or IP address, one warning")
            << hostile << QStringList{QStringLiteral("good")}
            << QStringList{QStringLiteral("Server: Skipped 7 servers whose address is no host name or IP address: bad0, bad1, bad2, bad3, bad4, ...")};
    }

    void filtersAndGroups()
    {
        QFETCH(QStringList, elements);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, warnings);
        MessageCapture capture;
        // An empty row becomes an empty string, not an empty serverList document.
        QCOMPARE(names(parseServers(elements.isEmpty() ? QString() : feed(elements))), expected);
        // Warnings are compared in full and in order, so any extra or reworded warning fails the
        // row.
        QCOMPARE(capture.messages(QtWarningMsg), warnings);
    }

    // The city loses a leading "<code> " only when the code is written as in the city.
    void cityPrefixRemovalIsCaseSensitive_data()
    {
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("shown");
        QTest::newRow("same case") << "DE" << "DE Munich" << "Munich";
        // A lower-case code does not match the upper-case "DE " at the start of the city, so the
        // city stays as written.
        QTest::newRow("code in lower case") << "de" << "DE Munich" << "DE Munich";
        QTest::newRow("no prefix") << "DE" << "Munich" << "Munich";
    }

    void cityPrefixRemovalIsCaseSensitive()
    {
        QFETCH(QString, country);
        QFETCH(QString, city);
        QFETCH(QString, shown);
        const Servers servers = parseServers(feed({server(QStringLiteral("m"), country, city, QStringLiteral("192.0.2.3"))}));
        QCOMPARE(servers.size(), 1);
        QCOMPARE(servers.first().city, shown);
    }

    // The text is cut just before the third server's name, inside its element. The parser warns
    // and keeps the two complete servers before the cut.
    void truncatedDocumentKeepsWhatCameBefore()
    {
        const QString text = feed({server(QStringLiteral("se"), QStringLiteral("SE"), QStringLiteral("Stockholm"), QStringLiteral("192.0.2.30")),
                                   server(QStringLiteral("at"), QStringLiteral("AT"), QStringLiteral("Vienna"), QStringLiteral("192.0.2.31")),
                                   server(QStringLiteral("lost"), QStringLiteral("AT"), QStringLiteral("Graz"), QStringLiteral("192.0.2.32"))});
        // The test fails if this warning is not emitted.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Server: Cannot parse XML: .+")));
        // Ungrouped: document order, the broken element lost.
        QCOMPARE(names(parseServers(text.left(text.indexOf(QStringLiteral("name=\"lost\""))))), (QStringList{QStringLiteral("se"), QStringLiteral("at")}));
    }

    void badInputGivesAnEmptyListWithOneWarning_data()
    {
        QTest::addColumn<QString>("text");
        // 64 KiB of bytes from a generator seeded with 7, so every run gets the same noise;
        // fromLatin1 turns each byte into one character.
        QByteArray noise(64 * 1024, 0);
        QRandomGenerator generator(7);
        for (char& byte : noise)
            byte = char(generator.bounded(256));
        QTest::newRow("random bytes") << QString::fromLatin1(noise);
        // 200000 nested elements that are never closed must also end in an empty list with the one
        // warning.
        QTest::newRow("deeply nested") << QString(QStringLiteral("<a>")).repeated(200000);
        QTest::newRow("not xml") << QStringLiteral("{\"servers\": []}");
    }

    void badInputGivesAnEmptyListWithOneWarning()
    {
        QFETCH(QString, text);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Server: Cannot parse XML: .+")));
        QCOMPARE(parseServers(text).count(), 0);
    }

    void largeFeed()
    {
        QStringList elements;
        const QStringList codes{QStringLiteral("de"), QStringLiteral("nl"), QStringLiteral("se"), QStringLiteral("us")};
        // Twenty thousand servers cycle through four lower-case codes and 97 city names. Addresses
        // are unique because they are built from the index (i / 65536 is always 0 here).
        for (int i = 0; i < 20000; ++i)
            elements << server(QStringLiteral("s%1").arg(i), codes.at(i % codes.size()), QStringLiteral("City %1").arg(i % 97),
                               QStringLiteral("10.%1.%2.%3").arg(i / 65536).arg((i / 256) % 256).arg(i % 256));
        const Servers servers = parseServers(feed(elements));
        QCOMPARE(servers.count(), 20000);
        // countries gives the codes in group order, which matches codes because they are already
        // sorted. So the first server is "de" and the last is "us".
        QCOMPARE(countries(servers), codes);
        QCOMPARE(servers.first().countryCode, QStringLiteral("de"));
        QCOMPARE(servers.last().countryCode, QStringLiteral("us"));
    }

    void lookUps()
    {
        Server a;
        a.name = QStringLiteral("de1.example");
        a.ip = QStringLiteral("192.0.2.40");
        a.countryCode = QStringLiteral("DE");
        a.city = QStringLiteral("Berlin");
        Server country;
        country.isCountry = true;
        country.countryCode = QStringLiteral("SE");
        country.useName = true;
        country.name = QStringLiteral("Fastest in Sweden");
        const Servers servers{a, country};

        // placeText joins code and city, and shortPlaceText of a country entry gives only the
        // code. displayName gives the country name for an ordinary server, and for an entry with
        // useName set it gives the entry's own name.
        QCOMPARE(placeText(a), QStringLiteral("DE, Berlin"));
        QCOMPARE(shortPlaceText(country), QStringLiteral("SE"));
        QCOMPARE(displayName(a), QStringLiteral("Germany"));
        QCOMPARE(displayName(country), QStringLiteral("Fastest in Sweden"));
        QCOMPARE(serverByIp(servers, QStringLiteral("192.0.2.40")), a);
        QVERIFY(!serverByIp(servers, QStringLiteral("192.0.2.99")).isValid());
        QCOMPARE(nameByIp(servers, QStringLiteral("192.0.2.40")), a.name);
        // nameByIp and ipByName return their argument unchanged when nothing matches. ipList keeps
        // an empty string for the country entry, which has no ip.
        QCOMPARE(nameByIp(servers, QStringLiteral("192.0.2.99")), QStringLiteral("192.0.2.99"));
        QCOMPARE(nameByIp(servers, QStringLiteral("de1.example")), QStringLiteral("de1.example"));
        QCOMPARE(ipByName(servers, QStringLiteral("de1.example")), a.ip);
        QCOMPARE(ipByName(servers, QStringLiteral("unknown")), QStringLiteral("unknown"));
        QCOMPARE(ipList(servers), (QStringList{a.ip, QString()}));
    }

    void validityAndEquality()
    {
        Server empty;
        QVERIFY(!empty.isValid());
        // Capacity alone makes a server valid. A country entry needs an id, and its city does not
        // count.
        Server capacityOnly;
        capacityOnly.capacity = 5;
        QVERIFY(capacityOnly.isValid());
        Server country;
        country.isCountry = true;
        country.city = QStringLiteral("ignored for countries");
        QVERIFY(!country.isValid());
        country.id = QStringLiteral("uuid");
        QVERIFY(country.isValid());

        // Equality ignores load but not the favorite flag.
        Server loaded = capacityOnly;
        loaded.load = 99;
        QCOMPARE(loaded, capacityOnly);
        loaded.favorite = true;
        QVERIFY(loaded != capacityOnly);
    }
};

QTEST_GUILESS_MAIN(TestServerFeed)
#include "tst_server_feed.moc"
