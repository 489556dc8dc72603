/*
 * Exercises Registry, which names keys by Windows registry paths and keeps each hive in its own
 * .ini file under the test environment's registry root. The tests cover writing and reading back
 * values and subkeys, letter case in paths and names, the HKLM short form, removing values and
 * whole keys, and hives it does not know. Objects opened on the same path see each other's writes,
 * even writes made after they were created.
 */
#include "platform/registry.h"
#include "test_environment.h"

#include <QFile>
#include <QtTest>

class TestRegistry : public QObject
{
    Q_OBJECT

    TestEnvironment environment;
    const QString interfaces = QStringLiteral("HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters\\Interfaces");

private slots:
    // init runs before every test function, so each one starts from an empty registry and the
    // counts and lists below are exact.
    void init() { environment.clearRegistry(); }

    void roundTripOfValuesAndKeys()
    {
        Registry key(interfaces + QStringLiteral("\\{AAAA-1}"));
        QVERIFY(!key.exists());
        QVERIFY(key.setValue(QStringLiteral("NameServer"), QStringLiteral("192.0.2.1,192.0.2.2")));
        QVERIFY(key.setValue(QStringLiteral("EnableDHCP"), 1));
        // A value set to an empty string still exists: the check on {BBBB-2} below expects
        // contains to be true for it.
        Registry(interfaces + QStringLiteral("\\{BBBB-2}")).setValue(QStringLiteral("NameServer"), QString());

        Registry reopened(interfaces + QStringLiteral("\\{AAAA-1}"));
        QVERIFY(reopened.exists());
        QCOMPARE(reopened.text(QStringLiteral("NameServer")), QStringLiteral("192.0.2.1,192.0.2.2"));
        QCOMPARE(reopened.value(QStringLiteral("EnableDHCP")).toInt(), 1);
        QCOMPARE(reopened.valueNames().count(), 2);
        // Both keys created above are listed by their bare names, relative to the parent key.
        QCOMPARE(Registry(interfaces).subkeys(), (QStringList{QStringLiteral("{AAAA-1}"), QStringLiteral("{BBBB-2}")}));
        QVERIFY(Registry(interfaces + QStringLiteral("\\{BBBB-2}")).contains(QStringLiteral("NameServer")));
        QVERIFY(!reopened.contains(QStringLiteral("Missing")));
        // A missing value yields the given default, here 7.
        QCOMPARE(reopened.value(QStringLiteral("Missing"), 7).toInt(), 7);
    }

    void namesIgnoreLetterCase()
    {
        Registry(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion"))
            .setValue(QStringLiteral("DisplayVersion"), QStringLiteral("23H2"));
        Registry sameKey(QStringLiteral("HKLM\\Software\\microsoft\\WINDOWS NT\\currentversion"));
        QCOMPARE(sameKey.text(QStringLiteral("displayversion")), QStringLiteral("23H2"));
        // Setting a name that differs only in case overwrites the existing value, and the name
        // keeps the spelling it was first written with.
        QVERIFY(sameKey.setValue(QStringLiteral("DISPLAYVERSION"), QStringLiteral("24H2")));
        QCOMPARE(sameKey.valueNames(), QStringList{QStringLiteral("DisplayVersion")});
        // Subkey names also keep their first spelling, Microsoft, though the second path wrote
        // microsoft.
        QCOMPARE(Registry(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE")).subkeys(), QStringList{QStringLiteral("Microsoft")});
    }

    void readsSeeWritesOfOtherObjects()
    {
        // Reading before the key exists gives an empty string; the later read through this same
        // object sees the write made by another object.
        Registry reader(interfaces + QStringLiteral("\\{CCCC-3}"));
        QCOMPARE(reader.text(QStringLiteral("NameServer")), QString());
        Registry(interfaces + QStringLiteral("\\{CCCC-3}")).setValue(QStringLiteral("NameServer"), QStringLiteral("198.51.100.1"));
        QCOMPARE(reader.text(QStringLiteral("NameServer")), QStringLiteral("198.51.100.1"));
    }

    void removingValuesAndKeys()
    {
        Registry run(QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run"));
        run.setValue(QStringLiteral("Velmora"), QStringLiteral("\"C:\\Program Files\\Velmora\\Velmora.exe\""));
        run.setValue(QStringLiteral("Other"), QStringLiteral("x"));
        // Value names match regardless of case, so velmora removes Velmora and leaves Other
        // untouched.
        QVERIFY(run.removeValue(QStringLiteral("velmora")));
        QCOMPARE(run.valueNames(), QStringList{QStringLiteral("Other")});
        QCOMPARE(run.text(QStringLiteral("Other")), QStringLiteral("x"));

        // Removing a key removes its whole subtree, so the Run key below it stops existing and its
        // parent has no subkeys left, while the hive's .ini file stays in place.
        QVERIFY(Registry(QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion")).removeKey());
        QVERIFY(!run.exists());
        QCOMPARE(Registry(QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows")).subkeys(), QStringList());
        QVERIFY(QFile::exists(environment.registryRoot() + QStringLiteral("/HKEY_CURRENT_USER.ini")));
    }

    void unknownHiveHoldsNothing()
    {
        Registry key(QStringLiteral("HKEY_NOWHERE\\Software"));
        // An unknown hive maps to no file, so writes fail and reads come back empty.
        QVERIFY(!key.setValue(QStringLiteral("a"), 1));
        QVERIFY(!key.exists());
        QCOMPARE(key.text(QStringLiteral("a")), QString());
        QCOMPARE(Registry::hiveFilePath(QStringLiteral("HKEY_NOWHERE\\Software")), QString());
        // Forward slashes separate path parts too, and HKLM resolves to the same
        // HKEY_LOCAL_MACHINE.ini file.
        QCOMPARE(Registry::hiveFilePath(QStringLiteral("HKLM/SYSTEM")), environment.registryRoot() + QStringLiteral("/HKEY_LOCAL_MACHINE.ini"));
    }
};

QTEST_GUILESS_MAIN(TestRegistry)
#include "tst_registry.moc"
