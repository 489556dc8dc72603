/*
 * Checks the Logger against a temporary base folder. Each test builds a client LogTarget pointed
 * at that folder, initializes a Logger, sends messages through Qt's qInfo, qWarning, qCritical and
 * qDebug, then reads the log file back line by line. init wipes the folder before every test, so
 * no files carry over from one test to the next. Other tests cover pruning of older log files,
 * retrying after a blocked folder, a dns probe program that echoes and appends its log, and the
 * LogListModel behind the log window.
 */
#include "base/logger.h"
#include "diagnostics/log_list_model.h"
#include "test_environment.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Starts from the client target and replaces only its base folder with a lambda that captures the
// path by value, so the logger writes below the given path.
LogTarget targetIn(const QString& base)
{
    LogTarget target = LogTarget::client();
    target.baseFolder = [base] { return base; };
    return target;
}

// Reads the file as UTF-8 and splits on newlines, skipping empty pieces, so a trailing newline
// adds no entry; a file that cannot be opened yields an empty list.
QStringList linesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Writes a small file and then sets its modification time, so the retention test can order files
// by age; a failed QVERIFY returns from this helper only, while the failure is still recorded.
void touch(const QString& path, const QDateTime& modified)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("old\n");
    file.flush();
    QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
}

} // namespace

class TestLogger : public QObject
{
    Q_OBJECT

    TestEnvironment environment;
    // Used as the logger's base folder and emptied by init before each test.
    QTemporaryDir base;

private slots:
    // removeRecursively also deletes the folder itself, so mkpath has to recreate it.
    void init() { QDir(base.path()).removeRecursively(); QDir().mkpath(base.path()); }

    void writesOneFormattedLinePerMessage()
    {
        Logger logger(targetIn(base.path()));
        QVERIFY(logger.initialize());
        QSignalSpy added(&logger, &Logger::logMessageAdded);

        // Five messages go in but only three lines are expected out: the whitespace-only critical
        // and the clipboard retry warning are dropped, and the multi-line warning's newline, tab
        // and space run fold into single spaces.
        qInfo().noquote() << "Tester: first";
        qWarning("Tester: second\n   continued\ton the next line");
        qCritical("%s", "   ");
        qWarning("Tester: clipboard says Retrying to obtain clipboard. again");
        qDebug("Tester: last");

        const QString path = logger.logFilePath();
        // The file name is expected to be a year-month-day_hour-minute-second stamp followed by
        // -app.log.
        QVERIFY(QFileInfo(path).fileName().contains(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d-app\\.log$"))));
        QCOMPARE(logger.logFolderPath(), base.path() + QStringLiteral("/logs"));
        const QStringList lines = linesOf(path);
        QCOMPARE(lines.count(), 3);
        // Each line is expected to be a time stamp, a tab, the level name, a tab, then the
        // message.
        const QString time = QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\t");
        QVERIFY2(lines.at(0).contains(QRegularExpression(time + QStringLiteral("info\\tTester: first$"))), qPrintable(lines.at(0)));
        QVERIFY2(lines.at(1).contains(QRegularExpression(time + QStringLiteral("warning\\tTester: second continued on the next line$"))), qPrintable(lines.at(1)));
        QVERIFY2(lines.at(2).contains(QRegularExpression(time + QStringLiteral("debug\\tTester: last$"))), qPrintable(lines.at(2)));

        // The signal fires once per written line and carries the same formatted text as the file
        // line.
        QCOMPARE(added.count(), 3);
        QCOMPARE(added.at(1).first().toString(), lines.at(1));
    }

    // A huge message is cut to a bounded line; a run's file stops at its limit with a last line
    // that says so, while the window still gets every line.
    void linesAndFileAreBounded()
    {
        Logger logger(targetIn(base.path()));
        QVERIFY(logger.initialize());
        QSignalSpy added(&logger, &Logger::logMessageAdded);
        qInfo().noquote() << QStringLiteral("Tester: ") + QString(100000, QLatin1Char('x'));
        QStringList lines = linesOf(logger.logFilePath());
        QCOMPARE(lines.count(), 1);
        // The message is 8 prefix characters plus 100000 x's, so the note must report 100008 minus
        // maxLineChars cut characters while the kept part still ends in x's.
        QVERIFY2(lines.first().endsWith(QString(10, QLatin1Char('x')) + QStringLiteral(" [%1 characters cut]").arg(100000 + 8 - Logger::maxLineChars)),
                 qPrintable(lines.first().right(80)));
        // The extra 100 characters leave room for the time stamp, the level and the cut note.
        QVERIFY(lines.first().size() < Logger::maxLineChars + 100);

        const QString filler = QString(Logger::maxLineChars, QLatin1Char('y'));
        // Each written line is longer than maxLineChars because of its stamp and level, so this
        // many filler lines plus ten crosses the byte limit.
        const int needed = int(Logger::maxFileBytes / Logger::maxLineChars) + 10;
        for (int i = 0; i < needed; ++i)
            qInfo().noquote() << filler;
        qInfo().noquote() << "Tester: after the limit";
        // The check allows 200 bytes above the limit for the closing notice line.
        QVERIFY(QFileInfo(logger.logFilePath()).size() <= Logger::maxFileBytes + 200);
        lines = linesOf(logger.logFilePath());
        QVERIFY2(lines.last().endsWith(QStringLiteral("The log file reached 32 MiB; further lines are not written")), qPrintable(lines.last().right(100)));
        // The spy still receives a message that the file no longer takes.
        QVERIFY(added.last().first().toString().endsWith(QStringLiteral("Tester: after the limit")));
    }

    void qmlLogUsesTheGivenName()
    {
        Logger logger(targetIn(base.path()));
        QVERIFY(logger.initialize());
        // qmlLog is expected to write at info level, with the given name as the message prefix.
        logger.qmlLog(QStringLiteral("FeedbackDialog"), QStringLiteral("Sent"));
        const QStringList lines = linesOf(logger.logFilePath());
        QCOMPARE(lines.count(), 1);
        QVERIFY(lines.first().endsWith(QStringLiteral("\tinfo\tFeedbackDialog: Sent")));
    }

    void keepsTheNineNewestLogFiles()
    {
        const QString folder = base.path() + QStringLiteral("/logs");
        QDir().mkpath(folder);
        const QDateTime now = QDateTime::currentDateTime();
        // Twelve app logs spaced ten seconds apart, with 01 the oldest; after initialize, 01 to 03
        // are expected to be gone, leaving nine old logs next to the new run's file.
        for (int i = 1; i <= 12; ++i)
            touch(QStringLiteral("%1/old-%2-app.log").arg(folder).arg(i, 2, 10, QLatin1Char('0')), now.addSecs(-1000 + i * 10));
        // These two are older than every app log yet are expected to stay, because neither name
        // ends in -app.log.
        touch(folder + QStringLiteral("/notes.txt"), now.addSecs(-5000));
        touch(folder + QStringLiteral("/a.b.log"), now.addSecs(-6000));

        Logger logger(targetIn(base.path()));
        QVERIFY(logger.initialize());

        QStringList expected;
        for (int i = 4; i <= 12; ++i)
            expected << QStringLiteral("old-%1-app.log").arg(i, 2, 10, QLatin1Char('0'));
        expected << QStringLiteral("notes.txt") << QStringLiteral("a.b.log") << QFileInfo(logger.logFilePath()).fileName();
        // Both lists are sorted, so the order entryList returns does not affect the comparison.
        expected.sort();
        QStringList found = QDir(folder).entryList(QDir::Files);
        found.sort();
        QCOMPARE(found, expected);
    }

    void unusableFolderIsRetriedOnTheNextCall()
    {
        // A plain file stands where the base folder should be, so creating the logs folder beneath
        // it fails.
        const QString blocked = base.path() + QStringLiteral("/blocked");
        QFile file(blocked);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        Logger logger(targetIn(blocked));
        // ignoreMessage makes the test fail if this exact warning is not emitted.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Logger: Log folder does not exists or cannot be created: %1, logs").arg(blocked)));
        QVERIFY(!logger.initialize());
        QVERIFY(!logger.isInitialized());
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Logger: Log folder doesn't exist or cannot be accessed: %1").arg(blocked)));
        // While uninitialized, logFilePath returns an empty string and emits a second warning.
        QCOMPARE(logger.logFilePath(), QString());

        // With the blocking file removed, a second initialize on the same Logger succeeds, so an
        // earlier failure leaves it free to retry.
        QVERIFY(QFile::remove(blocked));
        QVERIFY(logger.initialize());
        QVERIFY(QFile::exists(logger.logFilePath()));
    }

    void dnsProgramEchoesItsLogAndAppends()
    {
        const QString probe = QFINDTESTDATA("probe/dns");
        QVERIFY(!probe.isEmpty());
        QStringList outputs;
        // The second message holds a newline, which is expected to fold into a space in both the
        // output and the file.
        for (const QString& message : {QStringLiteral("first run"), QStringLiteral("second\nrun")}) {
            QProcess process;
            process.start(probe, {message});
            QVERIFY(process.waitForFinished(10000));
            QCOMPARE(process.exitCode(), 0);
            outputs << QString::fromUtf8(process.readAllStandardOutput());
        }
        QVERIFY2(outputs.at(0).contains(QRegularExpression(QStringLiteral("\\tinfo\\tProbe: first run\\n$"))), qPrintable(outputs.at(0)));
        QVERIFY2(outputs.at(1).contains(QRegularExpression(QStringLiteral("\\tinfo\\tProbe: second run\\n$"))), qPrintable(outputs.at(1)));

        // Both runs write to the same dns.log under the environment's program data folder, so two
        // lines show that the second run appended rather than replaced.
        const QStringList lines = linesOf(environment.programData() + QStringLiteral("/Velmora/dns.log"));
        QCOMPARE(lines.count(), 2);
        // Standard output keeps the newline that linesOf strips, so it is added back before the
        // comparison.
        QCOMPARE(lines.at(0) + QLatin1Char('\n'), outputs.at(0));
        QCOMPARE(lines.at(1) + QLatin1Char('\n'), outputs.at(1));
    }

    // appendLine stores the text as given, while appendLineFormatted adds a leading space, a time
    // stamp and a tab.
    void listModelRows()
    {
        LogListModel model;
        QSignalSpy counted(&model, &LogListModel::countChanged);
        model.appendLine(QStringLiteral("one"));
        model.appendLineFormatted(QStringLiteral("two"));

        QCOMPARE(model.rowCount(), 2);
        // countChanged fires once per append and carries the new count, here 2 after the second
        // call.
        QCOMPARE(counted.count(), 2);
        QCOMPARE(counted.last().first().toInt(), 2);
        QCOMPARE(model.get(0), QStringLiteral("one"));
        QVERIFY(model.get(1).contains(QRegularExpression(QStringLiteral("^ \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\ttwo$"))));
        // get returns an empty string for any index outside 0 to rowCount minus 1.
        QCOMPARE(model.get(-1), QString());
        QCOMPARE(model.get(2), QString());

        // UserRole, named Id, gives the row number and UserRole plus 1, named Text, gives the
        // text; other roles and rows past the end give an invalid QVariant.
        QCOMPARE(model.data(model.index(1), Qt::UserRole).toInt(), 1);
        QCOMPARE(model.data(model.index(0), Qt::UserRole + 1).toString(), QStringLiteral("one"));
        QVERIFY(!model.data(model.index(0), Qt::UserRole + 2).isValid());
        QVERIFY(!model.data(model.index(2), Qt::UserRole + 1).isValid());
        QCOMPARE(model.roleNames().value(Qt::UserRole), QByteArray("Id"));
        QCOMPARE(model.roleNames().value(Qt::UserRole + 1), QByteArray("Text"));

        // The window keeps the newest lines.
        for (int i = 0; i < LogListModel::maxRows; ++i)
            model.appendLine(QStringLiteral("line %1").arg(i));
        QCOMPARE(model.rowCount(), LogListModel::maxRows);
        QCOMPARE(model.get(0), QStringLiteral("line 0"));
        QCOMPARE(model.get(LogListModel::maxRows - 1), QStringLiteral("line %1").arg(LogListModel::maxRows - 1));
    }
};

QTEST_GUILESS_MAIN(TestLogger)
#include "tst_logger.moc"
