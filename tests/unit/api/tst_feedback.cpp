/*
 * Tests NetworkApi's feedback request against the local provider. Each test sends a report through
 * api2RequestFeedback, waits for requestFeedbackFinished and then inspects the upload folder the
 * provider keeps. The tests cover field content and order, the log archive attached without the
 * stored credentials, a server error, reports whose logs must stay behind, and the attachment size
 * limit. Before each test, faults are cleared and a fresh NetworkApi is aimed at the provider.
 * TMPDIR points at a private folder from construction on.
 */
#include "api/network_api.h"
#include "base/application_paths.h"
#include "platform/registry.h"
#include "base/env.h"
#include "base/logger.h"
#include "diagnostics/sys_info.h"
#include "local_provider.h"
#include "message_capture.h"
#include "settings/general_settings.h"
#include "test_environment.h"
#include "test_files.h"

#include <QJsonDocument>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Distinctive credentials stored in the settings; no uploaded byte may contain either of them.
const char userName[] = "feedback-user-4711";
const char password[] = "feedback-secret-4711";
// The keys fields.json must hold, in the order they must appear in the raw JSON text.
const QStringList fieldOrder{"type", "title", "description", "replyTo", "appVersion", "osName", "rebrandBaseName", "timestamp"};

// Gives the first key that matches the whole pattern, or an empty string. Used to find file names
// that carry timestamps.
QString keyLike(const QStringList& keys, const QString& pattern)
{
    const QRegularExpression expression(QRegularExpression::anchoredPattern(pattern));
    for (const QString& key : keys) {
        if (expression.match(key).hasMatch())
            return key;
    }
    return QString();
}

} // namespace

class TestFeedback : public QObject
{
    Q_OBJECT

    TestEnvironment environment;
    // A member, so the folder that TMPDIR names lives as long as the test object.
    QTemporaryDir temp;
    LocalProvider provider;
    std::unique_ptr<NetworkApi> api;

    // The reply's error message, or "<no reply>".
    QString send(int type, const QString& title, const QString& message, const QString& replyTo, bool attachLogs)
    {
        // The spy is attached before the request starts, so the finishing signal cannot be missed.
        QSignalSpy finished(api.get(), &NetworkApi::requestFeedbackFinished);
        api->api2RequestFeedback(type, title, message, replyTo, attachLogs);
        if (!finished.wait(30000))
            return QStringLiteral("<no reply>");
        // The signal's first argument is the error text; an empty text means the report was
        // accepted.
        return finished.first().first().toString();
    }

    // Report archives and settings exports left in the run folder, plus matching files in the temp
    // folder. The tests expect none once a send is over.
    QStringList temporaryReportFiles() const
    {
        return QDir(ApplicationPaths::runFilesPath()).entryList({QStringLiteral("velmora_logs_*"), QStringLiteral("velmora_config_*")}, QDir::Files)
            + QDir(QDir::tempPath()).entryList({QStringLiteral("velmora_*")}, QDir::Files);
    }

public:
    // The object is built in main before qExec, so every test slot already sees the redirected
    // TMPDIR.
    TestFeedback()
    {
        // The archive and the settings export land in a folder of this test only.
        qputenv("TMPDIR", temp.path().toUtf8());
    }

private slots:
    void initTestCase()
    {
        // One provider serves the whole program; init only clears its fault rules.
        QVERIFY(provider.start());
        // The line logged here is the one logsAreAttachedWithoutCredentials later looks for inside
        // the attached log.
        QVERIFY(Logger::instance()->isInitialized());
        qInfo().noquote() << "TestFeedback: started";
    }

    void init()
    {
        provider.clearFaults();
        // All three backend hosts point at the provider.
        api = std::make_unique<NetworkApi>(nullptr, BackendHosts{provider.host(), provider.host(), provider.host()});
    }

    void fieldsWithoutLogs()
    {
        QString title;
        // Builds an 80-character title of repeating digits; the log shows only its first 50
        // characters.
        for (int i = 0; title.size() < 80; ++i)
            title += QString::number(i % 10);
        QString message;
        // Repeats an 18-character line until the message reaches 12000 characters. Its doubled
        // blanks, tabs and newlines exercise both the cut and the whitespace folding.
        while (message.size() < 12000)
            message += QStringLiteral("line  of\tfeedback\n");
        const QString replyTo = QStringLiteral("  someone@example.test ");
        // The message as the client cuts it, before any whitespace is folded.
        const QString cut = message.left(Environment::maxFeedbackMessageLength);
        // The upload count before sending, so exactly one new folder is expected afterwards.
        const int uploads = provider.feedbackUploads().size();

        // The machine says where Windows keeps it which Windows runs.
        Registry version(QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion"));
        version.setValue(QStringLiteral("CurrentBuildNumber"), QStringLiteral("22631"));
        version.setValue(QStringLiteral("DisplayVersion"), QStringLiteral("23H2"));

        // One second of slack on each side allows for the timestamp's rounding.
        const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
        MessageCapture capture;
        QCOMPARE(send(2, title, message, replyTo, false), QString());
        const QDateTime after = QDateTime::currentDateTimeUtc().addSecs(1);

        // The log line carries the title cut to 50 characters, the trimmed replyTo, and the cut
        // but unfolded message.
        QVERIFY(capture.messages(QtInfoMsg).contains(
            QStringLiteral("NetworkApi: Send feedback type: 2, title: '%1', replyTo: 'someone@example.test', message: '%2', attach logs: 'false'")
                .arg(title.left(50), cut)));

        const QStringList folders = provider.feedbackUploads();
        QCOMPARE(folders.size(), uploads + 1);
        // Without logs, the upload holds fields.json alone.
        QCOMPARE(QDir(folders.last()).entryList(QDir::Files), QStringList{QStringLiteral("fields.json")});
        const QByteArray json = fileContents(folders.last() + QStringLiteral("/fields.json"));
        const QJsonObject fields = QJsonDocument::fromJson(json).object();

        QStringList keys = fieldOrder;
        keys.sort();
        // QJsonObject keys come out sorted, so this compares the set of keys; the loop below
        // checks their order in the raw bytes.
        QCOMPARE(fields.keys(), keys);
        // Each key's first appearance in the raw JSON must come after the previous key's.
        for (int i = 1; i < fieldOrder.size(); ++i)
            QVERIFY2(json.indexOf('"' + fieldOrder.at(i - 1).toUtf8() + "\":") < json.indexOf('"' + fieldOrder.at(i).toUtf8() + "\":"), qPrintable(fieldOrder.at(i)));

        QCOMPARE(fields.value(QStringLiteral("type")).toString(), QStringLiteral("2"));
        QCOMPARE(fields.value(QStringLiteral("title")).toString(), title);
        // The sent description is the cut message with its whitespace folded: runs of blanks, tabs
        // and newlines become single spaces and the ends are trimmed.
        QCOMPARE(fields.value(QStringLiteral("description")).toString(), cut.simplified());
        QCOMPARE(fields.value(QStringLiteral("replyTo")).toString(), replyTo.simplified());
        QCOMPARE(fields.value(QStringLiteral("appVersion")).toString(), SysInfo().appVersion());
        QCOMPARE(fields.value(QStringLiteral("osName")).toString(), QStringLiteral("Windows 11 Version 23H2 (build 22631)"));
        QCOMPARE(fields.value(QStringLiteral("rebrandBaseName")).toString(), Environment::brandIdentifier());
        const QDateTime timestamp = QDateTime::fromString(fields.value(QStringLiteral("timestamp")).toString(), Qt::ISODate);
        QVERIFY(timestamp.isValid());
        // The timestamp must fall within the send, widened by the slack set above.
        QVERIFY(before <= timestamp && timestamp <= after);
    }

    void logsAreAttachedWithoutCredentials()
    {
        // Stores known credentials and saves them; the searches further down must find neither in
        // the upload.
        GeneralSettings::instance()->setUserName(QString::fromLatin1(userName));
        GeneralSettings::instance()->setPassword(QString::fromLatin1(password));
        GeneralSettings::instance()->saveGeneralSettings();
        QTemporaryDir exportDir;
        const QString exported = exportDir.filePath(QStringLiteral("settings.ini"));
        // The attached settings file must equal this export byte for byte.
        QVERIFY(GeneralSettings::instance()->exportSettings(exported));

        QSignalSpy progress(api.get(), &NetworkApi::feedbackUploadProgress);
        QCOMPARE(send(1, QStringLiteral("With logs"), QStringLiteral("See the logs."), QStringLiteral("someone@example.test"), true), QString());
        // The dialog is told how far the upload got, up to all of it (Qt ends with a 0 of 0).
        const auto complete = [&progress] {
            for (const QList<QVariant>& step : progress) {
                if (step.at(1).toLongLong() > 0 && step.at(0).toLongLong() == step.at(1).toLongLong())
                    return true;
            }
            return false;
        };
        // At least one progress step must report everything sent, out of a non-zero total.
        QVERIFY(complete());

        const QString folder = provider.feedbackUploads().last();
        const QStringList files = QDir(folder).entryList(QDir::Files);
        // The two files are fields.json and the log archive.
        QCOMPARE(files.size(), 2);
        // The archive's name carries a date and a time down to the second.
        const QString zipName = keyLike(files, QStringLiteral("velmora_logs_\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d\\.zip"));
        QVERIFY2(!zipName.isEmpty(), qPrintable(files.join(QLatin1Char(','))));

        const QMap<QString, QByteArray> contents = zipContents(QDir(folder).filePath(zipName));
        // The current log is found in the archive under its own file name.
        const QString logName = QFileInfo(Logger::instance()->logFilePath()).fileName();
        QVERIFY2(contents.value(logName).contains("TestFeedback: started"), qPrintable(contents.keys().join(QLatin1Char(','))));
        // The settings export is packed under a generated name.
        const QString settingsName = keyLike(contents.keys(), QStringLiteral("velmora_config_.*\\.ini"));
        QVERIFY2(!settingsName.isEmpty(), qPrintable(contents.keys().join(QLatin1Char(','))));
        QCOMPARE(contents.value(settingsName), fileContents(exported));

        // fields.json and every archive entry are joined, so one search covers all the uploaded
        // bytes.
        QByteArray everything = fileContents(QDir(folder).filePath(QStringLiteral("fields.json")));
        for (const QByteArray& content : contents)
            everything += content;
        QVERIFY(!everything.contains(userName));
        QVERIFY(!everything.contains(password));

        // QTRY keeps retrying for a while, because the temporary archive and export may be removed
        // only after the reply arrives.
        QTRY_VERIFY2(temporaryReportFiles().isEmpty(), qPrintable(temporaryReportFiles().join(QLatin1Char(','))));
    }

    void serverErrorIsReported()
    {
        // A 500 reply whose JSON carries a message. The error the caller sees is that message
        // without its full stop.
        provider.setFault(QStringLiteral("/api/feedback"), QJsonObject{{"status", 500}, {"body", "{\"success\": false, \"message\": \"Upload failed.\"}"}});
        // Collects the expected error logs instead of letting them print.
        MessageCapture capture;
        QCOMPARE(send(3, QStringLiteral("Broken"), QStringLiteral("It broke."), QString(), false), QStringLiteral("Upload failed"));
    }

    // Logs that cannot go along (an archive over the limit, or none could be written) leave the
    // report to go without them, with a warning, rather than fail.
    void reportGoesWithoutLogsThatCannotGo_data()
    {
        QTest::addColumn<bool>("tooLarge");
        QTest::addColumn<QString>("warning");
        QTest::newRow("archive over the limit") << true << "NetworkApi: Attachment size exceed max limit!";
        QTest::newRow("archive cannot be written") << false << "NetworkApi: Can't open attachment!";
    }

    void reportGoesWithoutLogsThatCannotGo()
    {
        QFETCH(bool, tooLarge);
        QFETCH(QString, warning);
        QStringList made;
        const QString runFolder = ApplicationPaths::runFilesPath();
        if (tooLarge) {
            // Three logs of random bytes, 5 MiB each (what the archive takes of a log at most).
            QByteArray noise(5 * 1024 * 1024, 0);
            // Each log gets its own seed, so the three files differ and, being random, barely
            // compress. Three logs of 5 MiB make about 15 MiB, over the 10485760-byte limit tested
            // in attachmentLimit.
            for (int log = 0; log < 3; ++log) {
                // fillRange writes 32-bit words, hence a quarter of the byte size.
                QRandomGenerator(log + 1).fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
                made.append(Logger::instance()->logFolderPath() + QStringLiteral("/noise%1.log").arg(log));
                QFile file(made.last());
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write(noise);
            }
        } else {
            // A file where the private folder should be: nothing can be written there.
            QVERIFY(QDir(runFolder).removeRecursively());
            // A plain file at the folder's path stops anything from being created inside it.
            QFile blocker(runFolder);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            // Recorded so the blocker is removed after the send, like the noise logs.
            made.append(runFolder);
        }
        const int uploads = provider.feedbackUploads().size();
        MessageCapture capture;
        const QString reply = send(1, QStringLiteral("Logs"), QStringLiteral("See the logs."), QString(), true);
        // The made files are removed right after the reply, before any check can end the test.
        for (const QString& file : made)
            QFile::remove(file);
        // The report itself still counts as accepted.
        QCOMPARE(reply, QString());
        QVERIFY2(capture.messages(QtWarningMsg).contains(warning), qPrintable(capture.messages(QtWarningMsg).join(QLatin1Char('\n'))));
        const QStringList folders = provider.feedbackUploads();
        QCOMPARE(folders.size(), uploads + 1);
        // Only fields.json arrived: the logs stayed behind.
        QCOMPARE(QDir(folders.last()).entryList(QDir::Files), QStringList{QStringLiteral("fields.json")});
        QTRY_VERIFY2(temporaryReportFiles().isEmpty(), qPrintable(temporaryReportFiles().join(QLatin1Char(','))));
    }

    void attachmentLimit_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("fits");
        // The boundary cases: an empty attachment fits, 10485759 bytes fit, and 10485760 bytes,
        // exactly 10 MiB, do not.
        QTest::newRow("empty") << qint64(0) << true;
        QTest::newRow("largest") << qint64(10485759) << true;
        QTest::newRow("10 MiB") << qint64(10485760) << false;
    }

    void attachmentLimit()
    {
        QFETCH(qint64, size);
        QFETCH(bool, fits);
        QCOMPARE(NetworkApi::attachmentFits(size), fits);
    }
};

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // The client's log folder is named after these.
    QCoreApplication::setOrganizationName(QStringLiteral("VPN"));
    QCoreApplication::setApplicationName(QStringLiteral("Velmora"));
    // Built only after the application object and its names exist.
    TestFeedback test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_feedback.moc"
