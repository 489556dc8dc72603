/*
 * Table-driven checks of the Utils text helpers, followed by tests of its file, resource, JSON and
 * process helpers. The texts rows call the helper while texts_data builds the table, so texts
 * itself only compares strings. Each expected warning or critical message is declared with
 * QTest::ignoreMessage before the call that should emit it.
 */
#include "base/utils.h"
#include "locations/flag_resource.h"
#include "test_environment.h"

#include <QJsonObject>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest>

class TestUtils : public QObject
{
    Q_OBJECT

    TestEnvironment environment;
    QTemporaryDir dir;

private slots:
    void texts_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QString>("expected");
        // banner upper-cases the text and puts ten equals signs on each side.
        QTest::newRow("banner") << Utils::banner(QStringLiteral("Kill switch event!")) << "========== KILL SWITCH EVENT! ==========";
        QTest::newRow("quoted") << Utils::quoted(QStringLiteral("a b")) << "\"a b\"";
        QTest::newRow("quoted empty") << Utils::quoted(QString()) << "\"\"";
        QTest::newRow("true") << Utils::boolText(true) << "true";
        QTest::newRow("false") << Utils::boolText(false) << "false";
        // Null entries and entries of only whitespace are skipped before joining.
        QTest::newRow("join skips blank entries")
            << Utils::joinNonEmpty({QStringLiteral("a"), QString(), QStringLiteral(" \t"), QStringLiteral("b")}, QStringLiteral(","))
            << "a,b";
        QTest::newRow("join of nothing") << Utils::joinNonEmpty({}, QStringLiteral(",")) << "";
        // Each quoted token is unquoted and reduced to its file name, so the quoted executable
        // path becomes killswitch.
        QTest::newRow("command line")
            << Utils::commandLineForLog(QStringLiteral("start: \"/opt/velmora/killswitch\" \"enable\" \"all\" \"\""))
            << "start: killswitch enable all "; // the empty last token stays a blank
        // The text is split on spaces before names are taken: C:/Program gives Program and
        // Files/.../dns.exe gives dns.exe.
        QTest::newRow("quoted path with blanks is split first")
            << Utils::commandLineForLog(QStringLiteral("start: \"C:/Program Files/Velmora/dns.exe\" \"vpn\""))
            << "start: Program dns.exe vpn";
        // With false the bare name comes back; with true it is placed in the application's folder.
        QTest::newRow("executable") << Utils::executableName(QStringLiteral("vpn-service"), false) << "vpn-service";
        QTest::newRow("executable in folder") << Utils::executableName(QStringLiteral("dns"), true)
                                              << QCoreApplication::applicationDirPath() + QStringLiteral("/dns");
        // The output is compact JSON with every value stored as a string and the inner quote
        // escaped.
        QTest::newRow("json") << Utils::jsonFromPairs({{QStringLiteral("login"), QStringLiteral("a\"b")}, {QStringLiteral("n"), QStringLiteral("1")}})
                              << "{\"login\":\"a\\\"b\",\"n\":\"1\"}";
        QTest::newRow("local file") << Utils::localFileFromUrl(QStringLiteral("file:///tmp/theme%20one.ini")) << "/tmp/theme one.ini";
        QTest::newRow("flag") << Utils::flagResourceFor(QStringLiteral("de")) << "qrc:/resources/icons/flags/de.svg";
        // The country code is lower-cased before the resource path is built.
        QTest::newRow("flag of an upper-case code") << Utils::flagResourceFor(QStringLiteral("SE")) << "qrc:/resources/icons/flags/se.svg";
    }

    void texts()
    {
        QFETCH(QString, actual);
        QFETCH(QString, expected);
        QCOMPARE(actual, expected);
    }

    void unknownFlagFallsBack()
    {
        // An unknown code logs a warning and falls back to unknown.svg.
        QTest::ignoreMessage(QtWarningMsg, "Utils: Resource for country code 'zz' does not exist");
        QCOMPARE(Utils::flagResourceFor(QStringLiteral("zz")), QStringLiteral("qrc:/resources/icons/flags/unknown.svg"));
    }

    void fileHelpers()
    {
        const QString folder = dir.path() + QStringLiteral("/a/b");
        // ensureFolder creates the missing parent folders and still returns true when the folder
        // already exists.
        QVERIFY(Utils::ensureFolder(folder));
        QVERIFY(Utils::ensureFolder(folder));

        const QString file = folder + QStringLiteral("/vpn.log");
        QVERIFY(Utils::writeTextFile(file, QStringLiteral("line\n")));
        QVERIFY(Utils::appendSeparatorLine(file));
        QFile read(file);
        QVERIFY(read.open(QIODevice::ReadOnly));
        // appendSeparatorLine adds 80 equals signs and a newline after the existing content.
        QCOMPARE(read.readAll(), QByteArray("line\n") + QByteArray(80, '=') + '\n');
        read.close();

        // createEmptyFile truncates an existing file to zero bytes.
        QVERIFY(Utils::createEmptyFile(file));
        QCOMPARE(QFileInfo(file).size(), 0);
    }

    void fileHelpersFailOnAFolderInTheWay()
    {
        const QString folder = dir.path() + QStringLiteral("/taken");
        QVERIFY(QDir().mkpath(folder));
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Utils: Cannot create empty file '%1'").arg(folder)));
        QVERIFY(!Utils::createEmptyFile(folder));
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Utils: Cannot open file '%1' in append mode").arg(folder)));
        QVERIFY(!Utils::appendSeparatorLine(folder));
        QVERIFY(!Utils::writeTextFile(folder, QStringLiteral("x")));
        // A plain file in the path makes ensureFolder fail for anything below it, and
        // writeTextFile accepts empty content.
        QVERIFY(Utils::writeTextFile(dir.path() + QStringLiteral("/plain"), QString()));
        QVERIFY(!Utils::ensureFolder(dir.path() + QStringLiteral("/plain/below")));
    }

    void localCopyOfResource()
    {
        // The caller owns the returned QTemporaryFile, and deleting it removes the copy from disk.
        QTemporaryFile* copy = Utils::localCopyOfResource(QStringLiteral(":/resources/icons/flags/de.svg"));
        QVERIFY(copy);
        const QString path = copy->fileName();
        QFile original(QStringLiteral(":/resources/icons/flags/de.svg"));
        QVERIFY(original.open(QIODevice::ReadOnly));
        QFile local(path);
        QVERIFY(local.open(QIODevice::ReadOnly));
        QCOMPARE(local.readAll(), original.readAll());
        delete copy;
        QVERIFY(!QFile::exists(path));

        QTest::ignoreMessage(QtCriticalMsg, "Utils: Cannot read local temporary file for path ':/missing.txt'");
        // A missing resource gives nullptr and logs a critical message.
        QCOMPARE(Utils::localCopyOfResource(QStringLiteral(":/missing.txt")), nullptr);
    }

    void parseJson()
    {
        QObject owner;
        // The owner's object name becomes the prefix of parseJson's error messages.
        owner.setObjectName(QStringLiteral("NetworkApi"));
        QCOMPARE(Utils::parseJson("{\"ip\":\"192.0.2.1\"}", &owner).object().value(QStringLiteral("ip")).toString(), QStringLiteral("192.0.2.1"));

        QTest::ignoreMessage(QtCriticalMsg, "NetworkApi: Data is empty");
        QVERIFY(Utils::parseJson(QByteArray(), &owner).isNull());

        // Described, not copied: a body may hold a secret.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^NetworkApi: Cannot parse JSON document. Error: '.+'$")));
        // The second message gives the input length, 13 bytes here, and the offset of the error.
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^NetworkApi: 13 bytes, the error at offset \\d+$")));
        QVERIFY(Utils::parseJson("{\"ip\": <html>", &owner).isNull());
    }

    void runsTools()
    {
        // programOutput returns raw standard output, newline included; a nonzero exit gives an
        // empty array and a warning naming the exit code.
        QCOMPARE(Utils::programOutput(QStringLiteral("/bin/echo"), {QStringLiteral("hi")}), QByteArray("hi\n"));
        QTest::ignoreMessage(QtWarningMsg, "Utils: '/bin/false' failed with exit code 1");
        QCOMPARE(Utils::programOutput(QStringLiteral("/bin/false"), {}), QByteArray());
    }

    void processCheckSeesRunningPrograms()
    {
        // The test's own executable counts as running, while a path that no process has does not.
        QVERIFY(Utils::isProcessRunning(QCoreApplication::applicationFilePath()));
        QVERIFY(!Utils::isProcessRunning(QStringLiteral("/opt/velmora/no-such-program-4711")));
    }

    void shellCommandGoesThroughCmd()
    {
        // With true, the output is expected to contain the tool's Module Name header but no
        // newline characters.
        const QString output = Utils::runShellCommand(QStringLiteral("driverquery /V"), true);
        QVERIFY2(output.contains(QStringLiteral("Module Name")), qPrintable(output));
        QVERIFY(!output.contains(QLatin1Char('\n')));
    }
};

QTEST_GUILESS_MAIN(TestUtils)
#include "tst_utils.moc"
