/*
 * Tests the system-information helpers: reading the application version from a components XML
 * file, composing a detailed Windows name from a build number and display version, and SysInfo's
 * answers about the app and host. Registry values set through RegistryFixture feed detailedOsName,
 * and a components.xml written next to the test executable feeds SysInfo::appVersion.
 */
#include "diagnostics/sys_info.h"
#include "registry_fixture.h"
#include "test_environment.h"

#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

class TestSysInfo : public QObject
{
    Q_OBJECT

    TestEnvironment environment;
    QTemporaryDir dir;

    // Every call overwrites the same components.xml, so only the latest content is read.
    QString componentsFile(const QByteArray& content)
    {
        const QString path = dir.filePath(QStringLiteral("components.xml"));
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(content);
        return path;
    }

private slots:
    void versionFromComponentsFile()
    {
        // The version comes from a Package's Version element; no such element, a missing file or
        // malformed XML each give an empty string, and the last also logs an info message.
        QCOMPARE(applicationVersionFrom(componentsFile("<Packages><Package><Name>x</Name><Version>2.4.1</Version></Package></Packages>")),
                 QStringLiteral("2.4.1"));
        QCOMPARE(applicationVersionFrom(componentsFile("<Packages><Package><Name>x</Name></Package></Packages>")), QString());
        QCOMPARE(applicationVersionFrom(dir.filePath(QStringLiteral("missing.xml"))), QString());

        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("^SysInfo: Cannot parse XML: .+")));
        QCOMPARE(applicationVersionFrom(componentsFile("<Packages><Package>")), QString());
    }

    void appVersionIsReadAgainUntilFound()
    {
        SysInfo info;
        const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/components.xml");
        // Removes any leftover file, so the first call finds no version record.
        QFile::remove(path);
        // No installer record: the build's own version, never an empty one.
        QCOMPARE(info.appVersion(), QStringLiteral(VELMORA_PROJECT_VERSION));

        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<Packages><Package><Version>3.0.0</Version></Package></Packages>");
        file.close();
        // appVersion reads the file again because the earlier call found nothing; once a version
        // is found it is kept, so removing the file does not change the answer.
        QCOMPARE(info.appVersion(), QStringLiteral("3.0.0"));
        QVERIFY(QFile::remove(path));
        QCOMPARE(info.appVersion(), QStringLiteral("3.0.0"));
    }

    void detailedOsName_data()
    {
        QTest::addColumn<int>("build");
        QTest::addColumn<QString>("displayVersion");
        QTest::addColumn<QString>("expected");
        // Below build 22000, the product name passed in comes back unchanged; from 22000 on, the
        // result is Windows 11, then the display version if there is one, then the build.
        QTest::newRow("windows 10") << 19045 << "22H2" << "Product";
        QTest::newRow("first windows 11 build") << 22000 << "21H2" << "Windows 11 Version 21H2 (build 22000)";
        QTest::newRow("no display version") << 22631 << "" << "Windows 11 (build 22631)";
    }

    void detailedOsName()
    {
        QFETCH(int, build);
        QFETCH(QString, displayVersion);
        QFETCH(QString, expected);
        QCOMPARE(detailedOsNameFor(build, displayVersion, QStringLiteral("Product")), expected);
    }

    void detailedOsNameReadsTheVersionKey()
    {
        RegistryFixture::setWindowsVersion(22631, QStringLiteral("23H2"));
        QCOMPARE(::detailedOsName(), QStringLiteral("Windows 11 Version 23H2 (build 22631)"));
        RegistryFixture::setWindowsVersion(19045, QString());
        // For a build below 22000, detailedOsName falls back to Qt's prettyProductName.
        QCOMPARE(::detailedOsName(), QSysInfo::prettyProductName());
    }

    void systemAnswers()
    {
        SysInfo info;
        QCOMPARE(info.appName(), QStringLiteral("Velmora"));
        QCOMPARE(info.osName(), QStringLiteral("Windows"));
        QVERIFY(info.runningOnWindows());
        QVERIFY(!info.runningOnLinux());
        QVERIFY(!info.userLanguage().isEmpty());
        const QString processor = info.processorInfo();
        QVERIFY(!processor.isEmpty());
        // A leading Name header is expected to be stripped from the processor text.
        QVERIFY(!processor.startsWith(QStringLiteral("Name")));
        QCOMPARE(cpuArchitecture(), QSysInfo::currentCpuArchitecture());

        // Only the exact session value ubuntu counts; ubuntu-wayland does not.
        qputenv("DESKTOP_SESSION", "ubuntu");
        QVERIFY(info.desktopSessionUbuntu());
        qputenv("DESKTOP_SESSION", "ubuntu-wayland");
        QVERIFY(!info.desktopSessionUbuntu());
    }
};

QTEST_GUILESS_MAIN(TestSysInfo)
#include "tst_sys_info.moc"
