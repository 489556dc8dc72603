/*
 * Exercises ZipArchive and LogCollector against real files. Each test builds its inputs in a
 * private work folder, runs the code under test, and reads the archive back through zipContents
 * and QuaZip. A MessageCapture created before the call collects the warning and info lines, which
 * the tests match word for word. init wipes the work folder and the application data folder before
 * every test, so no test's files reach the next. The constructor points TMPDIR at a private
 * folder, so archivesMade counts only archives this run made.
 */
#include "base/application_paths.h"
#include "diagnostics/log_collector.h"
#include "diagnostics/zip_archive.h"
#include "message_capture.h"
#include "test_environment.h"
#include "test_files.h"

#include <quazip.h>

#include <QtTest>

#include <memory>

namespace {

// Creates missing parent folders, then writes the content and optionally backdates the file.
// QVERIFY and QCOMPARE here return only from this helper: the failure is still recorded, but the
// calling test keeps running.
void writeFile(const QString& path, const QByteArray& content, const QDateTime& modified = QDateTime())
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    QCOMPARE(file.write(content), qint64(content.size()));
    // Buffered bytes must reach the file before the time is set; otherwise the write at close
    // would bump the modification time again and undo the backdating.
    file.flush();
    if (modified.isValid())
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
}

// Takes the list by value and returns a sorted copy, so comparisons do not depend on the order in
// which the archive or the folder listing returns names.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

} // namespace

// Each private slot is one QtTest case, and a slot named with _data feeds rows to the slot of the
// same base name.
class TestLogArchive : public QObject
{
    Q_OBJECT

    TestEnvironment environment;
    // Holds every input and output file. It is emptied by init and deleted with the test object.
    QTemporaryDir work;
    // Serves as the process temp folder once TMPDIR points here.
    QTemporaryDir temp;

    QString path(const QString& relative) const { return work.filePath(relative); }
    // Lists zip files in the run-files folder plus any velmora_ file in the temp folder, so a test
    // can check that exactly one archive, or none, is left behind.
    QStringList archivesMade() const
    {
        return QDir(ApplicationPaths::runFilesPath()).entryList({QStringLiteral("velmora_logs_*.zip")}, QDir::Files)
            + QDir(QDir::tempPath()).entryList({QStringLiteral("velmora_*")}, QDir::Files);
    }

public:
    // temp is already created when this body runs, because members are initialised before the
    // constructor body.
    TestLogArchive()
    {
        // Archives land in a folder of this test only.
        qputenv("TMPDIR", temp.path().toUtf8());
    }

private slots:
    // removeRecursively deletes the folder itself, so mkpath must recreate it before the test
    // writes into it.
    void init()
    {
        QDir(work.path()).removeRecursively();
        QVERIFY(QDir().mkpath(work.path()));
        QDir(ApplicationPaths::dataPath()).removeRecursively();
        QVERIFY(QDir().mkpath(ApplicationPaths::dataPath()));
    }

    // With a count limit of 10 and a size limit of 100, tree/many gives its ten newest files,
    // exact.log gives all its bytes and the nested UTF-8 name is found. Twelve names are expected
    // in all, so the count limit is not a cap on the whole archive.
    void folderTreeGivesNewestSmallFiles()
    {
        const QDateTime now = QDateTime::currentDateTime();
        QStringList expected;
        for (int i = 0; i < 12; ++i) {
            const QString name = QStringLiteral("f%1.txt").arg(i, 2, 10, QLatin1Char('0'));
            // Each file is one minute older than the one before, so f00 is newest and f10 and f11
            // are the two left out.
            writeFile(path(QStringLiteral("tree/many/") + name), name.toUtf8(), now.addSecs(-60 * i));
            if (i < 10)
                expected << name;
        }
        // Exactly at the size limit, so it is expected in the archive; big.log is one byte over
        // and is not.
        writeFile(path(QStringLiteral("tree/exact.log")), QByteArray(100, 'e'));
        writeFile(path(QStringLiteral("tree/big.log")), QByteArray(101, 'b'));
        writeFile(path(QStringLiteral("outside/target.txt")), "target");
        // Neither the file link nor the folder link is expected in the archive, even though both
        // point at a readable target.
        QVERIFY(QFile::link(path(QStringLiteral("outside/target.txt")), path(QStringLiteral("tree/link.log"))));
        QVERIFY(QFile::link(path(QStringLiteral("outside")), path(QStringLiteral("tree/linked-folder"))));
        const QString utf8Name = QStringLiteral("prüfung ü.log");
        writeFile(path(QStringLiteral("tree/deeper/") + utf8Name), "umlaut");
        expected << QStringLiteral("exact.log") << utf8Name;

        ZipArchive archive;
        const QString zipPath = path(QStringLiteral("out.zip"));
        QVERIFY(archive.compress({path(QStringLiteral("tree"))}, zipPath, QStringLiteral("the comment"), 10, 100));
        QCOMPARE(archive.zipPath(), zipPath);

        // Keys are bare file names, so files from tree/deeper are stored without their folder
        // path.
        const QMap<QString, QByteArray> contents = zipContents(zipPath);
        QCOMPARE(sorted(contents.keys()), sorted(expected));
        QCOMPARE(contents.value(QStringLiteral("exact.log")), QByteArray(100, 'e'));
        QCOMPARE(contents.value(utf8Name), QByteArray("umlaut"));
        // Whatever the locale, the name is stored as UTF-8 bytes.
        QFile raw(zipPath);
        QVERIFY(raw.open(QIODevice::ReadOnly));
        QVERIFY(raw.readAll().contains(utf8Name.toUtf8()));

        QuaZip zip(zipPath);
        QVERIFY(zip.open(QuaZip::mdUnzip));
        QCOMPARE(zip.getComment(), QStringLiteral("the comment"));
    }

    // A log past the per-file limit gives its newest part instead of nothing.
    void largeLogGivesItsNewestPart()
    {
        QByteArray log;
        // Appends numbered lines until the log passes 12 MiB, so its size is not a round number
        // and the cut falls inside a line.
        for (int line = 0; log.size() < 12 * 1024 * 1024; ++line)
            log += "line " + QByteArray::number(line) + '\n';
        writeFile(path(QStringLiteral("logs/big.log")), log);
        ZipArchive archive;
        const QString zipPath = path(QStringLiteral("out.zip"));
        const qint64 limit = 5 * 1024 * 1024;
        QVERIFY(archive.compress({path(QStringLiteral("logs/big.log"))}, zipPath, QString(), 10, limit));
        const QByteArray stored = zipContents(zipPath).value(QStringLiteral("big.log"));
        // The stored entry starts with a note giving the dropped byte count, log.size() minus 5
        // MiB, which here is a little over 7 MiB.
        const QByteArray note = QStringLiteral("[%1 older bytes left out]\n").arg(log.size() - limit).toUtf8();
        QVERIFY(stored.startsWith(note));
        // After the note comes exactly the last limit bytes of the log, a byte-for-byte tail.
        QCOMPARE(stored.mid(note.size()), log.right(int(limit)));
    }

    void missingInputsAreSkipped()
    {
        writeFile(path(QStringLiteral("present.log")), "present");
        const QString missing = path(QStringLiteral("missing.log"));
        const QString zipPath = path(QStringLiteral("out.zip"));
        MessageCapture capture;
        QVERIFY(ZipArchive().compress({missing, path(QStringLiteral("present.log"))}, zipPath, QString(), 10, 1000));
        // A missing input only logs a warning; compress still succeeds as long as something else
        // was added.
        QVERIFY(capture.messages(QtWarningMsg).contains(QStringLiteral("ZipArchive: File doesn't exist, skipping: '%1'").arg(missing)));
        QVERIFY(capture.messages(QtInfoMsg).contains(QStringLiteral("ZipArchive: Added: '%1'").arg(path(QStringLiteral("present.log")))));
        QCOMPARE(zipContents(zipPath).keys(), QStringList{QStringLiteral("present.log")});
    }

    void failures_data()
    {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QString>("zipPath");
        QTest::addColumn<QString>("warning");
        // Nothing to add, whether the list is empty, names only missing paths or names an empty
        // folder, fails with the same warning.
        QTest::newRow("no inputs") << QStringList() << "out.zip" << "ZipArchive: Input list is empty";
        QTest::newRow("only missing inputs") << QStringList{"missing.log"} << "out.zip" << "ZipArchive: Input list is empty";
        QTest::newRow("empty folder") << QStringList{"empty"} << "out.zip" << "ZipArchive: Input list is empty";
        // The zip path lies beneath a regular file, so the zip cannot be created. Only the
        // warning's prefix is checked, because the text after it comes from the zip library.
        QTest::newRow("zip below a file") << QStringList{"present.log"} << "present.log/out.zip" << "ZipArchive: Zip error: ";
    }

    void failures()
    {
        QFETCH(QStringList, inputs);
        QFETCH(QString, zipPath);
        QFETCH(QString, warning);
        writeFile(path(QStringLiteral("present.log")), "present");
        QVERIFY(QDir().mkpath(path(QStringLiteral("empty"))));
        // Rows hold names relative to the work folder; they are made absolute here, after init has
        // created it.
        for (QString& input : inputs)
            input = path(input);

        MessageCapture capture;
        QVERIFY(!ZipArchive().compress(inputs, path(zipPath), QString(), 10, 1000));
        const QStringList warnings = capture.messages(QtWarningMsg);
        // Matches by prefix and, on failure, prints every captured warning to show what was logged
        // instead.
        QVERIFY2(std::any_of(warnings.cbegin(), warnings.cend(), [&](const QString& text) { return text.startsWith(warning); }),
                 qPrintable(warnings.join(QLatin1Char('\n'))));
        // A failed compress must not leave a partial zip behind.
        QVERIFY(!QFile::exists(path(zipPath)));
    }

    void collectorTakesProgramLogsAndFolders()
    {
        const QString shared = ApplicationPaths::dataPath();
        writeFile(shared + QStringLiteral("/dns.log"), "dns");
        writeFile(shared + QStringLiteral("/vpn-service.log"), "service");
        writeFile(path(QStringLiteral("logs/one.log")), "one");
        writeFile(path(QStringLiteral("logs/two.log")), "two");
        writeFile(path(QStringLiteral("logs/notes.txt")), "notes");
        writeFile(path(QStringLiteral("extra.ini")), "key=value");

        LogCollector collector;
        MessageCapture capture;
        // The empty extra is passed on purpose; extras() shows it is dropped while extra.ini is
        // kept.
        const QString archive = collector.createArchive({path(QStringLiteral("logs"))}, {path(QStringLiteral("extra.ini")), QString()});
        QVERIFY(!archive.isEmpty());
        // Not in the shared temp folder: in the user's own, which no one else may enter.
        QCOMPARE(QFileInfo(archive).absolutePath(), QFileInfo(ApplicationPaths::runFilesPath()).absoluteFilePath());
        // The User bits reflect the current user and are masked out; what remains must be exactly
        // owner read, write and execute, with no group or other access.
        QCOMPARE(QFileInfo(ApplicationPaths::runFilesPath()).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY2(QFileInfo(archive).fileName().startsWith(QStringLiteral("velmora_logs_")), qPrintable(archive));
        QCOMPARE(collector.extras(), QStringList{path(QStringLiteral("extra.ini"))});

        const QMap<QString, QByteArray> contents = zipContents(archive);
        // From the logs folder only the .log files are taken; notes.txt is left out. dns.log and
        // vpn-service.log come from the shared data folder.
        QCOMPARE(contents.keys(), sorted({"dns.log", "vpn-service.log", "one.log", "two.log", "extra.ini"}));
        QCOMPARE(contents.value(QStringLiteral("vpn-service.log")), QByteArray("service"));

        // Program logs the collector always asks for but which this test never creates, each
        // expected to produce its own skip warning.
        const QStringList missing{QCoreApplication::applicationDirPath() + QStringLiteral("/InstallationLog.txt"),
                                  QDir::fromNativeSeparators(ApplicationPaths::dnsDataFilePath()),
                                  shared + QStringLiteral("/network-tool.log"),
                                  shared + QStringLiteral("/config/log.bin"),
                                  shared + QStringLiteral("/wireguard-tunnel-service.log"),
                                  shared + QStringLiteral("/wireguard-windows-service.log")};
        const QStringList warnings = capture.messages(QtWarningMsg);
        for (const QString& file : missing)
            QVERIFY2(warnings.contains(QStringLiteral("ZipArchive: File doesn't exist, skipping: '%1'").arg(file)), qPrintable(file));
    }

    void logFilesAreTakenFromTheFolderOnly()
    {
        writeFile(path(QStringLiteral("logs/one.log")), "one");
        writeFile(path(QStringLiteral("logs/two.log")), "two");
        writeFile(path(QStringLiteral("logs/notes.txt")), "notes");
        writeFile(path(QStringLiteral("logs/old/three.log")), "three");
        QCOMPARE(sorted(LogCollector().logFilesIn(path(QStringLiteral("logs")))),
                 (QStringList{path(QStringLiteral("logs/one.log")), path(QStringLiteral("logs/two.log"))}));
        QVERIFY(LogCollector().logFilesIn(QString()).isEmpty());
    }

    void secondArchiveReplacesFirst()
    {
        writeFile(path(QStringLiteral("logs/one.log")), "one");
        writeFile(path(QStringLiteral("first.ini")), "first");
        writeFile(path(QStringLiteral("second.ini")), "second");
        LogCollector collector;
        MessageCapture capture;
        QVERIFY(!collector.createArchive({path(QStringLiteral("logs"))}, {path(QStringLiteral("first.ini"))}).isEmpty());
        const QString second = collector.createArchive({path(QStringLiteral("logs"))}, {path(QStringLiteral("second.ini"))});
        QVERIFY(!second.isEmpty());
        // The first archive is deleted when the second is made, so only one remains.
        QCOMPARE(archivesMade(), QStringList{QFileInfo(second).fileName()});
        // Extras are removed along with the archive they were packed into, so the first extra file
        // is gone.
        QVERIFY(!QFile::exists(path(QStringLiteral("first.ini"))));
        QVERIFY(zipContents(second).contains(QStringLiteral("second.ini")));
    }

    void collectorRemovesItsFiles_data()
    {
        QTest::addColumn<bool>("destroy");
        QTest::newRow("cleanup") << false;
        QTest::newRow("destruction") << true;
    }

    // cleanup and destruction are expected to do the same removal; the row decides which path is
    // taken.
    void collectorRemovesItsFiles()
    {
        QFETCH(bool, destroy);
        writeFile(path(QStringLiteral("logs/one.log")), "one");
        writeFile(path(QStringLiteral("extra.ini")), "extra");
        auto collector = std::make_unique<LogCollector>();
        MessageCapture capture;
        const QString archive = collector->createArchive({path(QStringLiteral("logs"))}, {path(QStringLiteral("extra.ini"))});
        QVERIFY(QFile::exists(archive));
        if (destroy) {
            collector.reset();
        } else {
            collector->cleanup();
            QVERIFY(collector->archive().isEmpty());
            QVERIFY(collector->extras().isEmpty());
        }
        QVERIFY(!QFile::exists(archive));
        QVERIFY(!QFile::exists(path(QStringLiteral("extra.ini"))));
        // The collected logs themselves are kept; only the archive and the extras are removed.
        QVERIFY(QFile::exists(path(QStringLiteral("logs/one.log"))));
        QVERIFY(archivesMade().isEmpty());
    }
};

// Runs the tests under a QCoreApplication. The moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_GUILESS_MAIN(TestLogArchive)
#include "tst_log_archive.moc"
