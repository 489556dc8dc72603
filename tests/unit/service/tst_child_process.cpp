/*
 * Tests ChildProcess with real shell commands: start reports each run's end through
 * processFinished with a success flag, a new start cuts the running one short, and a program that
 * cannot start logs a warning without that signal. errorText names each QProcess error, and the
 * static execute returns output lines.
 */
#include "base/child_process.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

class TestChildProcess : public QObject
{
    Q_OBJECT

private slots:
    void reportsHowTheProgramEnded_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("success");
        QTest::newRow("exit 0") << "exit 0" << true;
        QTest::newRow("exit 3") << "exit 3" << false;
        // The shell kills itself with signal 9, so a run ended by a signal counts as failed.
        QTest::newRow("killed by a signal") << "kill -9 $$" << false;
    }

    void reportsHowTheProgramEnded()
    {
        QFETCH(QString, script);
        QFETCH(bool, success);
        ChildProcess process;
        QSignalSpy finished(&process, &ChildProcess::processFinished);
        process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script});
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.first().first().toBool(), success);
    }

    void startKillsThePreviousRun()
    {
        ChildProcess process;
        QSignalSpy finished(&process, &ChildProcess::processFinished);
        process.start(QStringLiteral("/bin/sleep"), {QStringLiteral("60")});
        // Waiting until the sleep runs makes sure the second start meets a live process.
        QTRY_COMPARE(process.state(), QProcess::Running);

        QElapsedTimer elapsed;
        elapsed.start();
        process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("exit 0")});
        QTRY_COMPARE(finished.count(), 2);
        // Far below the 60 seconds of sleep, so the first run was killed, not awaited; it is
        // reported as failed and the new run as succeeded.
        QVERIFY(elapsed.elapsed() < 30000);
        QCOMPARE(finished.at(0).first().toBool(), false);
        QCOMPARE(finished.at(1).first().toBool(), true);
    }

    void missingProgramLogsTheErrorText()
    {
        ChildProcess process;
        // The expected warning must be registered before start, and its text must match exactly.
        QTest::ignoreMessage(QtWarningMsg, "ChildProcess: Error occured: failed to start");
        QSignalSpy finished(&process, &ChildProcess::processFinished);
        process.start(QStringLiteral("/nonexistent/program"), {});
        QTRY_COMPARE(process.state(), QProcess::NotRunning);
        // A short wait gives a late processFinished the chance to arrive before checking that none
        // came.
        QTest::qWait(50);
        QCOMPARE(finished.count(), 0);
    }

    void errorTexts_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("text");
        // Rows follow the QProcess::ProcessError numbering, from FailedToStart as 0 to
        // UnknownError as 5; any other value gives an empty string.
        QTest::newRow("0") << 0 << "failed to start";
        QTest::newRow("1") << 1 << "crashed";
        QTest::newRow("2") << 2 << "timed out";
        QTest::newRow("3") << 3 << "read error";
        QTest::newRow("4") << 4 << "write error";
        QTest::newRow("5") << 5 << "unknown error";
        QTest::newRow("out of range") << 42 << "";
    }

    void errorTexts()
    {
        QFETCH(int, error);
        QFETCH(QString, text);
        QCOMPARE(ChildProcess::errorText(static_cast<QProcess::ProcessError>(error)), text);
    }

    void executeReturnsTheOutputLines()
    {
        // With true, output is split on newlines keeping empty parts, so one, newline, newline,
        // two, newline gives one, an empty line, two and a trailing empty line.
        const QStringList lines = ChildProcess::execute(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("printf 'one\\n\\ntwo\\n'")}, true);
        QCOMPARE(lines, (QStringList{QStringLiteral("one"), QString(), QStringLiteral("two"), QString()}));
        // With false the result is empty although echo prints a line.
        QCOMPARE(ChildProcess::execute(QStringLiteral("/bin/echo"), {QStringLiteral("x")}, false), QStringList());
    }

    void executeOfAMissingProgramIsEmpty()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Utils: Cannot start '/nonexistent/program'")));
        // A program that cannot start gives one empty line rather than an empty list, after a
        // warning naming it.
        QCOMPARE(ChildProcess::execute(QStringLiteral("/nonexistent/program"), {}, true), QStringList{QString()});
    }
};

QTEST_GUILESS_MAIN(TestChildProcess)
#include "tst_child_process.moc"
