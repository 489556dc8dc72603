/*
 * Checks how Environment and Env decide the theme editor mode, shorten website links, answer fixed
 * per-build values and combine setup mode with the classic view, and how ApplicationPaths builds
 * the shared and per-user folders. The TestEnvironment member prepares a root folder and a
 * program-data location for the path tests. main sets the organization and application names that
 * the user path ends in. Tests that change process variables or static view state set them back
 * themselves, so later functions see the defaults again.
 */
#include "base/application_paths.h"
#include "base/env.h"
#include "test_environment.h"

#include <QDir>
#include <QtTest>

class TestEnvironmentAndPaths : public QObject
{
    Q_OBJECT

    TestEnvironment environment;

private slots:
    void themeEditorMode_data()
    {
        QTest::addColumn<QString>("displayName");
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<bool>("editor");
        // Only the exact lower-case value true turns the mode on: 1, capital letters and a
        // trailing blank all leave it off. An empty variable together with the editor build's
        // display name turns it on by itself.
        QTest::newRow("unset") << "Velmora" << QByteArray() << false;
        QTest::newRow("true") << "Velmora" << QByteArray("true") << true;
        QTest::newRow("one") << "Velmora" << QByteArray("1") << false;
        QTest::newRow("capitals") << "Velmora" << QByteArray("TRUE") << false;
        QTest::newRow("capital first") << "Velmora" << QByteArray("True") << false;
        QTest::newRow("blank after") << "Velmora" << QByteArray("true ") << false;
        QTest::newRow("editor build") << "Themeditor" << QByteArray() << true;
    }

    void themeEditorMode()
    {
        QFETCH(QString, displayName);
        QFETCH(QByteArray, variable);
        QFETCH(bool, editor);
        QCOMPARE(Environment::themeEditorModeFor(displayName, variable), editor);
    }

    void themeEditorModeReadsTheEnvironment()
    {
        // The variable is read again on each call, so the result follows qputenv at once. The
        // instance method and the static one agree.
        qputenv("THEMEDITOR", "true");
        QVERIFY(Env::instance()->themeEditorMode());
        qputenv("THEMEDITOR", "1");
        QVERIFY(!Env::instance()->themeEditorMode());
        qunsetenv("THEMEDITOR");
        QVERIFY(!Environment::themeEditorMode());
    }

    void sharedFoldersUseProgramData()
    {
        // Data and logs share one folder, the program-data root plus the application name. The DNS
        // file sits inside that folder, with native separators.
        const QString expected = environment.programData() + QStringLiteral("/Velmora");
        QCOMPARE(ApplicationPaths::dataPath(), expected);
        QCOMPARE(ApplicationPaths::logDataPath(), expected);
        QCOMPARE(ApplicationPaths::dnsDataFilePath(), QDir::toNativeSeparators(expected + QStringLiteral("/dns.dat")));
    }

    void withoutProgramDataTheFoldersAreEmpty()
    {
        // The variable is saved here and put back at the end, so later functions find the
        // TestEnvironment value again.
        const QByteArray saved = qgetenv("VELMORA_PROGRAMDATA");
        qputenv("VELMORA_PROGRAMDATA", (environment.root() + QStringLiteral("/shared")).toUtf8());
        // Each ignoreMessage covers a single occurrence, so one is queued before each getter. The
        // getters warn on every call.
        QTest::ignoreMessage(QtWarningMsg, "ApplicationPaths: Can't find 'ProgramData' path!");
        QCOMPARE(ApplicationPaths::dataPath(), QString());
        QTest::ignoreMessage(QtWarningMsg, "ApplicationPaths: Can't find log data path!");
        QCOMPARE(ApplicationPaths::logDataPath(), QString());
        QTest::ignoreMessage(QtWarningMsg, "ApplicationPaths: Can't find log data path!");
        // The DNS path warns about the log path and falls back to the bare file name, so it is
        // built on logDataPath().
        QCOMPARE(ApplicationPaths::dnsDataFilePath(), QDir::toNativeSeparators(QStringLiteral("/dns.dat")));
        qputenv("VELMORA_PROGRAMDATA", saved);
    }

    void userDataPathIsPerUserAndStable()
    {
        const QString first = ApplicationPaths::userDataPath();
        QVERIFY(first.startsWith(environment.root() + QStringLiteral("/home-data")));
        // The trailing part is the organization and application names that main sets.
        QVERIFY(first.endsWith(QStringLiteral("/VPN/Velmora")));
        // The second call must return the same path even though XDG_DATA_HOME now points
        // elsewhere.
        qputenv("XDG_DATA_HOME", "/elsewhere");
        QCOMPARE(ApplicationPaths::userDataPath(), first);
    }

    void websiteLinkText_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("includeScheme");
        QTest::addColumn<QString>("text");
        // Without the scheme flag, the scheme and the trailing slash are dropped and any path
        // stays. With the flag, the link comes back as stored.
        QTest::newRow("bare host") << "https://www.example.com/" << false << "www.example.com";
        QTest::newRow("with path") << "https://example.com/vpn/" << false << "example.com/vpn";
        QTest::newRow("as stored") << "https://example.com/" << true << "https://example.com/";
        QTest::newRow("empty") << "" << false << "";
    }

    void websiteLinkText()
    {
        QFETCH(QString, link);
        QFETCH(bool, includeScheme);
        QFETCH(QString, text);
        QCOMPARE(Environment::websiteLinkText(link, includeScheme), text);
    }

    void brandAnswers()
    {
        Env* env = Env::instance();
        QCOMPARE(env->objectName(), QStringLiteral("Env"));
        // With false the link text is empty for this build. The two length limits are read through
        // property(), so they must be exposed as Qt properties.
        QCOMPARE(env->wesiteLink(false), QString());
        QCOMPARE(env->wireGuardProtocolName(), QStringLiteral("WireGuard"));
        QVERIFY(!env->signUpItemVisible());
        QVERIFY(!env->forgotPasswordItemVisible());
        QCOMPARE(env->property("maxUserNameOrEmailLength").toInt(), 64);
        QCOMPARE(env->property("maxFeedbackMessageLength").toInt(), 10000);
        QCOMPARE(Environment::defaultDnsIpv4(), QStringLiteral("172.16.0.1"));
        QCOMPARE(Environment::defaultDnsIpv6(), QStringLiteral("fd00:dead:beef:cafe::1"));
    }

    void setupModeOnlyInTheModernStyle()
    {
        Environment::setSetupMode(true);
        QVERIFY(Environment::effectiveSetupMode());
        // effectiveSetupMode turns false once classic view is on, even though setup mode is still
        // set.
        Environment::setClassicView(true);
        QVERIFY(!Environment::effectiveSetupMode());
        QVERIFY(Env::instance()->classicView());
        // Both static flags are reset so the state does not leak into later test functions.
        Environment::setClassicView(false);
        Environment::setSetupMode(false);
    }

    void translationFiles()
    {
        // A file name is a fixed prefix followed by the language code. The .qm suffix is added
        // only when the second argument is true.
        QCOMPARE(Environment::translationFileName(QStringLiteral("de"), false), QStringLiteral("orvanta_de"));
        QCOMPARE(Environment::translationFileName(QStringLiteral("pt_BR"), true), QStringLiteral("orvanta_pt_BR.qm"));
        QCOMPARE(Environment::translationsPath(), QCoreApplication::applicationDirPath() + QStringLiteral("/translations"));
    }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // These names are set before the test object exists because the user data path ends in them.
    QCoreApplication::setOrganizationName(QStringLiteral("VPN"));
    QCoreApplication::setApplicationName(QStringLiteral("Velmora"));
    TestEnvironmentAndPaths test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_environment.moc"
