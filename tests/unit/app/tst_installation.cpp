#include "app/installation.h"
#include "app/update.h"
#include "message_capture.h"
#include "platform/registry.h"
#include "settings/auto_start.h"
#include "test_environment.h"
#include "test_files.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// AutoStart writes into this per-user key a value named after the executable's base name.
const char runKey[] = "HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";

QString standInTool()
{
    return QStringLiteral(VELMORA_MAINTENANCE_TOOL);
}

} // namespace

class TestInstallation : public QObject
{
    Q_OBJECT

    TestEnvironment environment;

private slots:
    void initTestCase()
    {
        // QSignalSpy can record the finished signal's ExitStatus argument only once that type is
        // registered.
        qRegisterMetaType<QProcess::ExitStatus>();
    }

    void cleanup()
    {
        qunsetenv("VELMORA_MAINTENANCE_ANSWER");
        qunsetenv("VELMORA_MAINTENANCE_LOG");
    }

    void installation_data()
    {
        QTest::addColumn<bool>("tray");
        QTest::addColumn<bool>("toolPresent");
        QTest::addColumn<QString>("error");
        QTest::newRow("complete") << true << true << "";
        QTest::newRow("maintenance program missing") << true << false << "Your installation is corrupted.";
        QTest::newRow("no tray") << false << true << "Couldn't detect any system tray on this system.";
    }

    void installation()
    {
        QFETCH(bool, tray);
        QFETCH(bool, toolPresent);
        QFETCH(QString, error);
        QTemporaryDir folder;
        if (toolPresent)
            QVERIFY(QFile::copy(standInTool(), folder.filePath(QStringLiteral("maintenancetool"))));
        const Installation installation(nullptr, tray, folder.path());
        QCOMPARE(installation.objectName(), QStringLiteral("Installation"));
        QCOMPARE(installation.errorString(), error);
        QCOMPARE(installation.isValid(), error.isEmpty());
    }

    void maintenanceProgramIsBesideTheApplication()
    {
        QCOMPARE(Installation::maintenanceToolPath(),
                 QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + QStringLiteral("/maintenancetool")));
    }

    void newVersionFromOutput_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("version");
        // The no-updates sentence wins over any version attribute, even one that comes before it.
        // A non-numeric version such as beta yields nothing.
        QTest::newRow("no updates") << "Warning: There are currently no updates available.\n" << "";
        QTest::newRow("version") << "<updates>\n <update name=\"Velmora\" version=\"2.4.1\" size=\"9\"/>\n</updates>"
                                 << "2.4.1";
        // The attribute's value comes back verbatim, commas included.
        QTest::newRow("version with commas") << "<update version=\"1,0,7,12\"/>" << "1,0,7,12";
        QTest::newRow("sentence wins over version")
            << "<update version=\"2.4.1\"/>\nThere are currently no updates available" << "";
        QTest::newRow("garbage") << "x9#k version=\"beta\" 0x7f ]]" << "";
        QTest::newRow("empty") << "" << "";
    }

    void newVersionFromOutput()
    {
        QFETCH(QString, output);
        QFETCH(QString, version);
        QCOMPARE(Update::newVersionFromOutput(output), version);
    }

    void checkForUpdates_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("emitted");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QStringList>("log");
        QTest::newRow("none") << QByteArray("none") << true << ""
                              << QStringList{"Update: There are currently no updates available"};
        QTest::newRow("version") << QByteArray("version:3.1.0") << true << "3.1.0"
                                 << QStringList{"Update: New version is available: 3.1.0"};
        // Unreadable output still emits the signal, with an empty version, and logs the no-updates
        // line. A crash emits nothing and logs nothing.
        QTest::newRow("garbage") << QByteArray("garbage") << true << ""
                                 << QStringList{"Update: There are currently no updates available"};
        QTest::newRow("crash") << QByteArray("crash") << false << "" << QStringList();
    }

    void checkForUpdates()
    {
        QFETCH(QByteArray, answer);
        QFETCH(bool, emitted);
        QFETCH(QString, version);
        QFETCH(QStringList, log);
        qputenv("VELMORA_MAINTENANCE_ANSWER", answer);
        Update update(nullptr, standInTool());
        QSignalSpy versions(&update, &Update::newVersionIsAvailable);
        MessageCapture capture;
        update.checkForUpdates();
        auto* process = update.findChild<QProcess*>();
        QVERIFY(process);
        QSignalSpy finished(process, &QProcess::finished);
        QVERIFY(finished.wait(15000));
        QCOMPARE(versions.count(), emitted ? 1 : 0);
        if (emitted)
            QCOMPARE(versions.first().first().toString(), version);
        QCOMPARE(capture.messages(QtInfoMsg), log);
    }

    void hungCheckIsKilled()
    {
        qputenv("VELMORA_MAINTENANCE_ANSWER", "hang");
        Update update(nullptr, standInTool());
        update.setCheckKillDelay(200);
        QSignalSpy versions(&update, &Update::newVersionIsAvailable);
        update.checkForUpdates();
        auto* process = update.findChild<QProcess*>();
        QVERIFY(process);
        QSignalSpy finished(process, &QProcess::finished);
        QVERIFY(finished.wait(15000));
        QCOMPARE(process->exitStatus(), QProcess::CrashExit);
        QCOMPARE(versions.count(), 0);
    }

    void missingProgramDisablesTheCheck()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("maintenancetool"));
        Update update(nullptr, path);
        // The expected warning must match the whole text, with the path filled in. No QProcess may
        // be created afterwards.
        QTest::ignoreMessage(QtWarningMsg,
                             QStringLiteral("Update: Disabled, '%1' does not exists").arg(path).toUtf8().constData());
        update.checkForUpdates();
        QVERIFY(!update.findChild<QProcess*>());
    }

    void startUpdaterStartsTheProgram()
    {
        QTemporaryDir folder;
        const QString logPath = folder.filePath(QStringLiteral("maintenance.log"));
        qputenv("VELMORA_MAINTENANCE_LOG", logPath.toUtf8());
        Update update(nullptr, standInTool());
        MessageCapture capture;
        update.startUpdater();
        QCOMPARE(capture.messages(QtInfoMsg).size(), 1);
        // The pid must be a positive number with no leading zero.
        QVERIFY(QRegularExpression(QStringLiteral("^Update: Maintenance tool started in update mode: true, pid: [1-9]\\d*$"))
                    .match(capture.messages(QtInfoMsg).first())
                    .hasMatch());
        QTRY_COMPARE_WITH_TIMEOUT(fileContents(logPath), QByteArray("updater started\n"), 15000);
    }

    void disallowedUpdaterStartsNothing()
    {
        QTemporaryDir folder;
        const QString logPath = folder.filePath(QStringLiteral("maintenance.log"));
        qputenv("VELMORA_MAINTENANCE_LOG", logPath.toUtf8());
        Update update(nullptr, standInTool());
        QVERIFY(update.updaterAllowed());
        update.setUpdaterAllowed(false);
        QVERIFY(!update.updaterAllowed());
        {
            MessageCapture capture;
            // While the updater is disallowed, neither call logs anything or starts a process.
            update.checkForUpdates();
            update.startUpdater();
            QVERIFY(capture.all().isEmpty());
        }
        QVERIFY(!update.findChild<QProcess*>());
        // Only the allowed start may leave its line.
        update.setUpdaterAllowed(true);
        update.startUpdater();
        QTRY_VERIFY_WITH_TIMEOUT(!fileContents(logPath).isEmpty(), 15000);
        // The log holds exactly one line, so the two disallowed calls started nothing that wrote
        // to it.
        QCOMPARE(fileContents(logPath), QByteArray("updater started\n"));
    }

    void autoStart()
    {
        environment.clearRegistry();
        const QString name = QFileInfo(QCoreApplication::applicationFilePath()).baseName();
        // The stored command is the executable's native path in double quotes.
        const QString data = QLatin1Char('"') + QDir::toNativeSeparators(QCoreApplication::applicationFilePath())
            + QLatin1Char('"');
        const Registry run(QString::fromLatin1(runKey));
        MessageCapture capture;
        QVERIFY(!isAutoStartEnabled());

        QVERIFY(AutoStart(true));
        QCOMPARE(run.text(name), data);
        QVERIFY(isAutoStartEnabled());
        // Enabling a second time leaves a single value with the same data.
        QVERIFY(AutoStart(true));
        QCOMPARE(run.valueNames(), QStringList{name});
        QCOMPARE(run.text(name), data);

        // The return value follows the requested state here, false when disabling. Every log line
        // still reports status true.
        QVERIFY(!AutoStart(false));
        QVERIFY(!run.contains(name));
        QVERIFY(!isAutoStartEnabled());
        QCOMPARE(capture.messages(QtInfoMsg),
                 QStringList({"AutoStart: Set enabled: 'true', status 'true'",
                              "AutoStart: Set enabled: 'true', status 'true'",
                              "AutoStart: Set enabled: 'false', status 'true'"}));
    }

    void autoStartOfAnotherCopyIsNotOurs()
    {
        environment.clearRegistry();
        const QString name = QFileInfo(QCoreApplication::applicationFilePath()).baseName();
        Registry run(QString::fromLatin1(runKey));
        // A value with the same name but pointing at another path does not count as enabled.
        // Enabling replaces it with this executable.
        QVERIFY(run.setValue(name, QStringLiteral("\"/opt/old/%1\"").arg(name)));
        QVERIFY(!isAutoStartEnabled());
        QVERIFY(AutoStart(true));
        QVERIFY(isAutoStartEnabled());
    }
};

QTEST_MAIN(TestInstallation)
#include "tst_installation.moc"
