/*
 * Covers branding files written and read through QSettings INI files for the classic and modern
 * themes. It checks save and load round trips, refusal of wrong versions, missing or unreadable
 * files and sub-sections, and recovery from bad values without leaving an unusable page value. It
 * also checks the colour string helpers, how image values resolve against the theme's folder, and
 * icon lookup. Every theme is made fresh from one shared GeneralSettings, created in initTestCase
 * with dark mode on, and warnings are checked through MessageCapture.
 */
#include "message_capture.h"
#include "test_environment.h"
#include "theme_fixtures.h"

#include "settings/general_settings.h"
#include "theme/classic_theme.h"
#include "theme/modern_theme.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// Branding files: saving and loading them, refusing the wrong ones, surviving bad ones; the colour
// helpers, the image path rule and the icons.
class TestThemeFiles : public QObject
{
    Q_OBJECT

    TestEnvironment environment;
    // Shared by every theme the tests make. initTestCase turns dark mode on, so a fresh modern
    // theme starts in its dark look.
    std::unique_ptr<GeneralSettings> settings;

    // save and load accept both file URLs and plain paths, and the tests use both forms. Warnings
    // and loadedFileName report the plain path.
    static QString fileUrl(const QString& path) { return QUrl::fromLocalFile(path).toString(); }

    std::unique_ptr<Theme> fresh(const QString& style) { return makeTheme(style, settings.get()); }

    // A theme whose theme folder is dir: it loaded "brand.ini" from there.
    std::unique_ptr<Theme> loadedFrom(const QTemporaryDir& dir, const QString& style)
    {
        // The file holds only the theme's own version, so loading it changes no value. What
        // loading it does do is make dir the theme's folder for image paths and the branding file
        // name.
        auto theme = fresh(style);
        const QString path = dir.filePath(QStringLiteral("brand.ini"));
        writeBrandingFile(path, {{QStringLiteral("version"), theme->version()}});
        // A null return means the load failed; callers check it with QVERIFY before using the
        // theme.
        return theme->load(path) ? std::move(theme) : nullptr;
    }

    // Shared by the data functions whose rows set one property of one style to a text value.
    static void addValueColumns()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("value");
    }

    static void addStyles()
    {
        QTest::addColumn<QString>("style");
        QTest::newRow("classic") << "classic";
        QTest::newRow("modern") << "modern";
    }

private slots:
    void initTestCase()
    {
        settings = std::make_unique<GeneralSettings>();
        settings->setDarkMode(true);
    }

    // The rows cover a colour, a boolean, an opacity, a modern dark/light colour pair written
    // "dark/light", and a relative image path.
    void savedFileLoadsBackEqual_data()
    {
        addValueColumns();
        QTest::newRow("classic colour") << "classic" << "generalBackgroundColor" << "#123456";
        QTest::newRow("classic light look") << "classic" << "appPropertyDarkStyle" << "false";
        QTest::newRow("classic opacity") << "classic" << "generalLabelOpacity" << "0.75";
        QTest::newRow("modern dark and light") << "modern" << "accentColor" << "#112233/#ddeeff";
        QTest::newRow("modern image") << "modern" << "generalBackgroundImage" << "images/back.png";
    }

    void savedFileLoadsBackEqual()
    {
        QFETCH(QString, style);
        QFETCH(QString, id);
        QFETCH(QString, value);
        QTemporaryDir dir;
        auto theme = fresh(style);
        // The edited value is what proves the later load really read the file, because a fresh
        // theme starts with a different value.
        theme->themePropertyChanged(theme->themeProperty(id).withData(value));
        const QString path = dir.filePath(QStringLiteral("saved.ini"));
        QVERIFY(theme->save(fileUrl(path)));

        QSettings file(path, QSettings::IniFormat);
        QCOMPARE(file.value(QStringLiteral("Main/version")).toInt(), theme->version());
        QCOMPARE(file.value(QStringLiteral("Main/brandingEnabled")).toString(), QStringLiteral("true"));
        // dateTime must be written as "yyyy-MM-dd hh:mm:ss".
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$"))
                    .match(file.value(QStringLiteral("Main/dateTime")).toString())
                    .hasMatch());
        file.beginGroup(QStringLiteral("Style"));
        // Every property, edited or not, is written as its own key under Style.
        QCOMPARE(file.childKeys().size(), theme->properties().size());

        auto loaded = fresh(style);
        QVERIFY(loaded->themeProperty(id).data.toString() != value);
        QSignalSpy reloaded(loaded.get(), &Theme::themeDataChanged);
        QVERIFY(loaded->load(fileUrl(path)));
        QCOMPARE(loaded->properties(), theme->properties());
        QCOMPARE(loaded->isDarkStyle(), theme->isDarkStyle());
        QCOMPARE(loaded->loadedFileName(), path);
        // themeDataChanged fires exactly once per successful load, with true.
        QCOMPARE(reloaded.count(), 1);
        QCOMPARE(reloaded.at(0).at(0).toBool(), true);
    }

    void saveReplacesTheWholeFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("modern.ini"));
        // Keys the theme does not know, in both Main and Style, must not survive a save over an
        // existing file.
        writeBrandingFile(path, {{QStringLiteral("version"), 2}, {QStringLiteral("retired"), 1}},
                          {{QStringLiteral("retiredColor"), QStringLiteral("#000000")}});
        auto theme = fresh(QStringLiteral("modern"));
        QVERIFY(theme->save(path));
        QSettings file(path, QSettings::IniFormat);
        QVERIFY(!file.contains(QStringLiteral("Main/retired")));
        QVERIFY(!file.contains(QStringLiteral("Style/retiredColor")));
        QVERIFY(file.contains(QStringLiteral("Style/accentColor")));
    }

    void saveToAnUnwritablePlaceFails()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("modern.ini"));
        // A directory at the file's path makes the save fail with a warning that names the path.
        QVERIFY(QDir().mkpath(path));
        MessageCapture messages;
        auto theme = fresh(QStringLiteral("modern"));
        QVERIFY(!theme->save(path));
        QVERIFY(messages.messages(QtWarningMsg).contains(QStringLiteral("ModernTheme: Cannot write '%1'").arg(path)));
    }

    void fileOfAnotherVersionIsRefused_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QVariant>("fileVersion");
        QTest::addColumn<QString>("warning");
        // Classic files carry version 1 and modern files version 2. A missing or non-numeric
        // version is reported as 0.
        QTest::newRow("classic file, modern style") << "modern" << QVariant(1) << "ModernTheme: Current version does not match file version (1)";
        QTest::newRow("modern file, classic style") << "classic" << QVariant(2) << "ClassicTheme: Current version does not match file version (2)";
        QTest::newRow("no version") << "modern" << QVariant() << "ModernTheme: Current version does not match file version (0)";
        QTest::newRow("garbage version") << "classic" << QVariant("one") << "ClassicTheme: Current version does not match file version (0)";
    }

    // A refused file leaves values, loaded file name and signals untouched, even though its Style
    // value is valid.
    void fileOfAnotherVersionIsRefused()
    {
        QFETCH(QString, style);
        QFETCH(QVariant, fileVersion);
        QFETCH(QString, warning);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("other.ini"));
        QVariantMap main{{QStringLiteral("brandingEnabled"), true}};
        if (fileVersion.isValid())
            main.insert(QStringLiteral("version"), fileVersion);
        writeBrandingFile(path, main, {{QStringLiteral("generalBackgroundColor"), QStringLiteral("#abcdef")}});
        auto theme = fresh(style);
        const Theme::Properties before = theme->properties();
        QSignalSpy reloaded(theme.get(), &Theme::themeDataChanged);
        MessageCapture messages;
        QVERIFY(!theme->load(path));
        QCOMPARE(messages.messages(QtWarningMsg), QStringList{warning});
        QCOMPARE(theme->properties(), before);
        QCOMPARE(theme->loadedFileName(), QString());
        QCOMPARE(reloaded.count(), 0);
    }

    void missingFileIsRefused()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("none.ini"));
        auto theme = fresh(QStringLiteral("modern"));
        MessageCapture messages;
        QVERIFY(!theme->load(fileUrl(path)));
        // The warning names the local path, not the file URL that was passed in.
        QCOMPARE(messages.messages(QtWarningMsg), QStringList{QStringLiteral("ModernTheme: File '%1' does not exist!").arg(path)});
    }

    void disabledBrandingKeepsEveryDefault_data() { addStyles(); }

    // Loading a file with brandingEnabled false still returns true but keeps every built-in value.
    // It announces the change with brandingEnabledChanged(false) and warns.
    void disabledBrandingKeepsEveryDefault()
    {
        QFETCH(QString, style);
        QTemporaryDir dir;
        const QString path = dir.filePath(style + QStringLiteral(".ini"));
        auto theme = fresh(style);
        const Theme::Properties defaults = theme->properties();
        writeBrandingFile(path, {{QStringLiteral("version"), theme->version()}, {QStringLiteral("brandingEnabled"), false}},
                          {{QStringLiteral("generalBackgroundColor"), QStringLiteral("#abcdef")},
                           {QStringLiteral("generalBackgroundImage"), QStringLiteral("back.png")}});
        QSignalSpy enabled(theme.get(), &Theme::brandingEnabledChanged);
        MessageCapture messages;
        QVERIFY(theme->load(path));
        QCOMPARE(theme->properties(), defaults);
        QVERIFY(!theme->isBrandingEnabled());
        QVERIFY(!enabled.isEmpty());
        QCOMPARE(enabled.last().at(0).toBool(), false);
        QVERIFY(messages.messages(QtWarningMsg).contains(theme->objectName() + QStringLiteral(": Branding style is not enabled!")));
    }

    void brandingValueReplacesOnlyThatValue_data()
    {
        addValueColumns();
        QTest::newRow("classic") << "classic" << "generalBackgroundColor" << "#abcdef";
        QTest::newRow("modern") << "modern" << "generalBackgroundColor" << "#abcdef";
        QTest::newRow("classic flag") << "classic" << "settingsPageShowLogs" << "false";
    }

    void brandingValueReplacesOnlyThatValue()
    {
        QFETCH(QString, style);
        QFETCH(QString, id);
        QFETCH(QString, value);
        QTemporaryDir dir;
        const QString path = dir.filePath(style + QStringLiteral(".ini"));
        auto theme = fresh(style);
        const Theme::Properties defaults = theme->properties();
        // A key that names no property is ignored silently. Only the record's data changes; every
        // other field of the record keeps its built-in value.
        writeBrandingFile(path, {{QStringLiteral("version"), theme->version()}}, {{id, value}, {QStringLiteral("notAProperty"), value}});
        QVERIFY(theme->load(path));
        QCOMPARE(changedIds(defaults, theme->properties()), QStringList{id});
        QCOMPARE(theme->themeProperty(id), defaults.value(id).withData(value));
    }

    void badBrandingFileLeavesAUsableTheme_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QVariantMap>("main");
        QTest::addColumn<QVariantMap>("values");
        QTest::addColumn<QStringList>("applied");
        QTest::addColumn<QStringList>("warnings");
        const QString version = QStringLiteral("version");
        // A file with a version but no other keys changes nothing and warns about nothing.
        QTest::newRow("missing keys") << "modern" << QVariantMap{{version, 2}} << QVariantMap() << QStringList() << QStringList();
        // Colours Qt cannot read, five hex digits, three parts and a comma-separated pair are each
        // refused with a warning. The valid gray01Color is still applied.
        QTest::newRow("garbage colours")
            << "modern" << QVariantMap{{version, 2}, {QStringLiteral("darkStyle"), QStringLiteral("perhaps")}}
            << QVariantMap{{QStringLiteral("accentColor"), QStringLiteral("banana")},
                           {QStringLiteral("borderColor"), QStringLiteral("#12345")},
                           {QStringLiteral("menuColor"), QStringLiteral("#010203/#040506/#070809")},
                           {QStringLiteral("tabFontColor"), QStringLiteral("#102030, #405060")},
                           {QStringLiteral("gray01Color"), QStringLiteral("#abcdef")}}
            << QStringList{QStringLiteral("gray01Color")}
            << QStringList{QStringLiteral("ModernTheme: Invalid value 'perhaps' of 'darkStyle' ignored"),
                           QStringLiteral("ModernTheme: Invalid value 'banana' of 'accentColor' ignored"),
                           QStringLiteral("ModernTheme: Invalid value '#12345' of 'borderColor' ignored"),
                           QStringLiteral("ModernTheme: Invalid value '#010203/#040506/#070809' of 'menuColor' ignored"),
                           QStringLiteral("ModernTheme: Invalid value '#102030, #405060' of 'tabFontColor' ignored")};
        // An opacity above 1, a non-numeric opacity, a non-boolean flag and an empty colour are
        // all refused. An invalid brandingEnabled leaves branding enabled.
        QTest::newRow("garbage opacities and flags")
            << "classic" << QVariantMap{{version, 1}, {QStringLiteral("brandingEnabled"), QStringLiteral("sometimes")}}
            << QVariantMap{{QStringLiteral("generalLabelOpacity"), QStringLiteral("2.5")},
                           {QStringLiteral("generalGreyLabelOpacity"), QStringLiteral("abc")},
                           {QStringLiteral("settingsPageShowLogs"), QStringLiteral("maybe")},
                           {QStringLiteral("generalBackgroundColor"), QString()},
                           {QStringLiteral("generalComboBoxUsesListViewTheme"), QStringLiteral("true")}}
            << QStringList{QStringLiteral("generalComboBoxUsesListViewTheme")}
            << QStringList{QStringLiteral("ClassicTheme: Invalid value 'sometimes' of 'brandingEnabled' ignored"),
                           QStringLiteral("ClassicTheme: Invalid value '' of 'generalBackgroundColor' ignored"),
                           QStringLiteral("ClassicTheme: Invalid value 'abc' of 'generalGreyLabelOpacity' ignored"),
                           QStringLiteral("ClassicTheme: Invalid value '2.5' of 'generalLabelOpacity' ignored"),
                           QStringLiteral("ClassicTheme: Invalid value 'maybe' of 'settingsPageShowLogs' ignored")};
        // An image outside the theme's folder counts as an invalid value.
        QTest::newRow("image outside the theme's folder")
            << "classic" << QVariantMap{{version, 1}}
            << QVariantMap{{QStringLiteral("generalBackgroundImage"), QStringLiteral("file:///etc/shadow")}}
            << QStringList()
            << QStringList{QStringLiteral("ClassicTheme: Invalid value 'file:///etc/shadow' of 'generalBackgroundImage' ignored")};
        // A value longer than 100 characters is quoted by its first 100 characters and its length.
        QTest::newRow("a long value is named by its start")
            << "modern" << QVariantMap{{version, 2}} << QVariantMap{{QStringLiteral("accentColor"), QString(5000, QLatin1Char('x'))}}
            << QStringList()
            << QStringList{QStringLiteral("ModernTheme: Invalid value '%1... (5000 characters)' of 'accentColor' ignored").arg(QString(100, QLatin1Char('x')))};
    }

    void badBrandingFileLeavesAUsableTheme()
    {
        QFETCH(QString, style);
        QFETCH(QVariantMap, main);
        QFETCH(QVariantMap, values);
        QFETCH(QStringList, applied);
        QFETCH(QStringList, warnings);
        QTemporaryDir dir;
        const QString path = dir.filePath(style + QStringLiteral(".ini"));
        writeBrandingFile(path, main, values);
        auto theme = fresh(style);
        const Theme::Properties defaults = theme->properties();
        MessageCapture messages;
        QVERIFY(theme->load(path));
        QCOMPARE(messages.messages(QtWarningMsg), warnings);
        QCOMPARE(changedIds(defaults, theme->properties()), applied);
        QVERIFY(theme->isBrandingEnabled());
        // Whatever the file held, no value a page binds to may be unusable afterwards.
        QCOMPARE(unusableProperties(*theme), QStringList());
    }

    void unreadableFileIsRefused()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("modern.ini"));
        // Loading brand.ini first makes dir the theme folder, so path is also the theme's start-up
        // branding file.
        auto theme = loadedFrom(dir, QStringLiteral("modern"));
        QVERIFY(theme);
        theme->themePropertyChanged(theme->themeProperty(QStringLiteral("accentColor")).withData(QStringLiteral("#aa0000")));
        const Theme::Properties edited = theme->properties();
        // A directory in place of the file makes it exist but fail to read.
        QVERIFY(QDir().mkpath(path));
        const QString warning = QStringLiteral("ModernTheme: Cannot read branding file '%1'").arg(path);
        MessageCapture messages;
        // A failed read keeps the values edited since the last load.
        QVERIFY(!theme->load(path));
        QCOMPARE(theme->properties(), edited);
        // The same file as the start-up branding file: the built-in values.
        theme->onBrandingFileChanged(path);
        QCOMPARE(messages.messages(QtWarningMsg), QStringList({warning, warning}));
        QCOMPARE(theme->properties(), fresh(QStringLiteral("modern"))->properties());
        QCOMPARE(unusableProperties(*theme), QStringList());
    }

    void brokenLinesAreSkipped()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("modern.ini"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The junk bytes before any group and the bare "=" line are dropped. The unclosed "[Style"
        // still counts as Style, so both colours apply.
        file.write("\x01\x02 junk\n[Main]\nversion=2\n[Style\naccentColor=#00ff00\n[Style]\nmenuColor=#010203\n=\n");
        file.close();
        auto theme = fresh(QStringLiteral("modern"));
        const Theme::Properties defaults = theme->properties();
        QVERIFY(theme->load(path));
        // Qt reads the unclosed group line as the group; the junk lines are dropped.
        QCOMPARE(changedIds(defaults, theme->properties()), QStringList({QStringLiteral("accentColor"), QStringLiteral("menuColor")}));
        QCOMPARE(unusableProperties(*theme), QStringList());
    }

    // A section below the style's ("[Style/..]", "[Style/x]") is not the style: it is refused
    // with a warning, and the style's own values still count.
    void sectionsBelowTheStyleAreRefused_data()
    {
        // "..", "." and a named child are all treated as sections below Style, not as Style
        // itself.
        QTest::addColumn<QByteArray>("section");
        QTest::newRow("parent") << QByteArray("[Style/..]");
        QTest::newRow("itself") << QByteArray("[Style/.]");
        QTest::newRow("below") << QByteArray("[Style/x]");
    }

    void sectionsBelowTheStyleAreRefused()
    {
        QFETCH(QByteArray, section);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("modern.ini"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Main]\nversion=2\n[Style]\nmenuColor=#010203\n" + section + "\naccentColor=#00ff00\n");
        file.close();
        auto theme = fresh(QStringLiteral("modern"));
        const Theme::Properties defaults = theme->properties();
        MessageCapture messages;
        QVERIFY(theme->load(path));
        // accentColor, written under the sub-section, must not apply. menuColor, above it, still
        // does. Exactly one warning mentions the section.
        QCOMPARE(changedIds(defaults, theme->properties()), QStringList{QStringLiteral("menuColor")});
        QCOMPARE(messages.messages(QtWarningMsg).filter(QStringLiteral("section")).size(), 1);
    }

    void configIsReadOnlyWithoutSideEffects()
    {
        QTemporaryDir dir;
        auto theme = loadedFrom(dir, QStringLiteral("modern"));
        QVERIFY(theme);
        const QString branding = dir.filePath(QStringLiteral("modern.ini"));
        // The branding file is named after the style and sits in the theme folder, not at the file
        // that was loaded.
        QCOMPARE(theme->brandingFileName(), branding);

        // No branding file yet: the folder is tried, nothing is left behind.
        QVERIFY(!theme->configIsReadOnly());
        // Checking writability of a missing file leaves no trace, so the folder still holds only
        // brand.ini.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("brand.ini")});

        writeBrandingFile(branding, {{QStringLiteral("version"), 2}, {QStringLiteral("dateTime"), QStringLiteral("2000-01-01 00:00:00")}});
        // Checking an existing file does not rewrite it, so its old dateTime stays, and it still
        // loads afterwards.
        QVERIFY(!theme->configIsReadOnly());
        QVERIFY(QSettings(branding, QSettings::IniFormat).value(QStringLiteral("Main/dateTime")).toString() != QLatin1String("2000-01-01 00:00:00"));
        QVERIFY(theme->load(branding));

        QVERIFY(QFile::remove(branding));
        QVERIFY(QDir().mkpath(branding));
        // A directory at the branding file's path reports read-only.
        QVERIFY(theme->configIsReadOnly());
    }

    void extractsColors_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("color");
        QTest::addColumn<bool>("fault");
        // A single colour answers every index. An empty part is a valid empty result. An index
        // outside the parts gives an empty string and one critical message.
        QTest::newRow("single, any index") << "#ff0000" << 5 << "#ff0000" << false;
        QTest::newRow("first of two") << "#ff0000/#00ff00" << 0 << "#ff0000" << false;
        QTest::newRow("second of two") << "#ff0000/#00ff00" << 1 << "#00ff00" << false;
        QTest::newRow("empty part kept") << "/#00ff00" << 0 << "" << false;
        QTest::newRow("beyond the parts") << "#ff0000/#00ff00" << 2 << "" << true;
        QTest::newRow("negative index") << "#ff0000/#00ff00" << -1 << "" << true;
    }

    void extractsColors()
    {
        QFETCH(QString, data);
        QFETCH(int, index);
        QFETCH(QString, color);
        QFETCH(bool, fault);
        auto theme = fresh(QStringLiteral("classic"));
        MessageCapture messages;
        QCOMPARE(theme->extractColorFromData(data, index), color);
        QCOMPARE(messages.messages(QtCriticalMsg).size(), fault ? 1 : 0);
    }

    void replacesColors_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("critical");
        // Replacement works only on data of one or two parts. An index past two parts and more
        // than two parts each have their own critical message. Index 1 of a single colour fails
        // too.
        QTest::newRow("single") << "#ff0000" << 0 << "#0000ff" << "";
        QTest::newRow("first of two") << "#ff0000/#00ff00" << 0 << "#0000ff/#00ff00" << "";
        QTest::newRow("second of two") << "#ff0000/#00ff00" << 1 << "#ff0000/#0000ff" << "";
        QTest::newRow("index beyond two") << "#ff0000/#00ff00" << 2 << "" << "ClassicTheme: ERROR: split color data!";
        QTest::newRow("second of one") << "#ff0000" << 1 << "" << "ClassicTheme: Can't split color data!";
        QTest::newRow("three parts") << "#ff0000/#00ff00/#000000" << 0 << "" << "ClassicTheme: Can't split color data!";
    }

    void replacesColors()
    {
        QFETCH(QString, data);
        QFETCH(int, index);
        QFETCH(QString, result);
        QFETCH(QString, critical);
        auto theme = fresh(QStringLiteral("classic"));
        MessageCapture messages;
        QCOMPARE(theme->replaceColorInData(data, QStringLiteral("#0000ff"), index), result);
        QCOMPARE(messages.messages(QtCriticalMsg), critical.isEmpty() ? QStringList() : QStringList{critical});
        // A successful replacement must read back at the same index.
        if (!result.isEmpty())
            QCOMPARE(theme->extractColorFromData(result, index), QStringLiteral("#0000ff"));
    }

    void packsColors()
    {
        auto theme = fresh(QStringLiteral("classic"));
        // With true only the first colour is kept. With false both are packed into two-part data
        // whose index 1 is the second colour.
        QCOMPARE(theme->packColorsToData(QStringLiteral("#111111"), QStringLiteral("#222222"), true), QStringLiteral("#111111"));
        const QString both = theme->packColorsToData(QStringLiteral("#111111"), QStringLiteral("#222222"), false);
        QVERIFY(theme->dataContainsMultipleColors(both));
        QCOMPARE(theme->extractColorFromData(both, 1), QStringLiteral("#222222"));
    }

    void setsColorOpacity_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<float>("opacity");
        QTest::addColumn<QString>("result");
        // Opacity becomes the alpha byte of an #AARRGGBB result: 0.5 * 255 rounds to 0x80 and 3.0
        // is clamped to 0xff. A text that is not a colour gives an empty string and one critical
        // message.
        QTest::newRow("half red") << "#ff0000" << 0.5f << "#80ff0000";
        QTest::newRow("opaque again") << "#20112233" << 1.0f << "#ff112233";
        QTest::newRow("named colour") << "white" << 0.0f << "#00ffffff";
        QTest::newRow("above one") << "#ff0000" << 3.0f << "#ffff0000";
        QTest::newRow("not a colour") << "banana" << 0.5f << "";
    }

    void setsColorOpacity()
    {
        QFETCH(QString, source);
        QFETCH(float, opacity);
        QFETCH(QString, result);
        auto theme = fresh(QStringLiteral("classic"));
        MessageCapture messages;
        QCOMPARE(theme->colorOpacity(source, opacity), result);
        QCOMPARE(messages.messages(QtCriticalMsg).size(), result.isEmpty() ? 1 : 0);
    }

    void resolvesImagePaths_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("relativeToThemeFolder");
        QTest::addColumn<QString>("url");
        // Resource paths gain the "qrc" scheme. Relative paths resolve inside the theme folder
        // into file URLs, with ".." steps folded; anything that ends outside the folder, and any
        // absolute path, gives "".
        QTest::newRow("empty") << "" << "" << "";
        QTest::newRow("resource URL") << "qrc:/resources/icons/n/globe.png" << "" << "qrc:/resources/icons/n/globe.png";
        QTest::newRow("resource path") << ":/resources/icons/n/globe.png" << "" << "qrc:/resources/icons/n/globe.png";
        // Saved themes name the logo's former image; the pages draw the same picture as a vector.
        QTest::newRow("former logo URL") << "qrc:/resources/icons/vpn.png" << "" << "qrc:/resources/icons/vpn.svg";
        QTest::newRow("former logo path") << ":/resources/icons/vpn.png" << "" << "qrc:/resources/icons/vpn.svg";
        // Files outside the theme's folder are not shown.
        QTest::newRow("file URL elsewhere") << "file:///etc/shadow" << "" << "";
        QTest::newRow("absolute path elsewhere") << "/opt/brand/back.png" << "" << "";
        QTest::newRow("relative path") << "images/back.png" << "images/back.png" << "";
        QTest::newRow("relative with dots") << "images/../back.png" << "back.png" << "";
        QTest::newRow("dots out of the folder") << "../../etc/shadow" << "" << "";
    }

    void resolvesImagePaths()
    {
        QFETCH(QString, value);
        QFETCH(QString, relativeToThemeFolder);
        QFETCH(QString, url);
        QTemporaryDir dir;
        auto theme = loadedFrom(dir, QStringLiteral("classic"));
        QVERIFY(theme);
        // The expected URL of a relative row depends on the temporary folder, so it is built here.
        if (!relativeToThemeFolder.isEmpty())
            url = fileUrl(dir.filePath(relativeToThemeFolder));
        QCOMPARE(theme->updateResourceProperty(value), url);
        // What the pages bind to goes through the same rule.
        theme->themePropertyChanged(theme->themeProperty(QStringLiteral("generalBackgroundImage")).withData(value));
        QCOMPARE(theme->property("generalBackgroundImage").toString(), url);
    }

    void findsIcons_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("useStyle");
        QTest::addColumn<QString>("source");
        const QString folder = QStringLiteral("qrc:/resources/icons/n/");
        // In the modern style the dark and light looks add a _dark or _light suffix, and false for
        // the style flag gives the plain name. An unknown or empty name gives the empty icon with
        // one warning. The classic style keeps the logo's png.
        QTest::newRow("dark look") << "modern" << "settings" << true << true << folder + "settings_dark.png";
        QTest::newRow("light look") << "modern" << "settings" << false << true << folder + "settings_light.png";
        QTest::newRow("plain") << "modern" << "settings" << true << false << folder + "settings.png";
        QTest::newRow("unknown") << "modern" << "teapot" << true << true << Theme::emptyIcon();
        QTest::newRow("no name") << "modern" << "" << true << true << Theme::emptyIcon();
        QTest::newRow("classic logo") << "classic" << "vpn" << true << true << "qrc:/resources/icons/vpn.png";
    }

    void findsIcons()
    {
        QFETCH(QString, style);
        QFETCH(QString, name);
        QFETCH(bool, dark);
        QFETCH(bool, useStyle);
        QFETCH(QString, source);
        auto theme = fresh(style);
        theme->setDarkStyle(dark);
        MessageCapture messages;
        QCOMPARE(theme->iconSource(name, useStyle), source);
        // Dropping "qrc" leaves the ":/…" resource path, so the file check looks inside the
        // resources.
        QVERIFY(QFile::exists(source.mid(3)));
        QCOMPARE(messages.messages(QtWarningMsg).size(), source == Theme::emptyIcon() ? 1 : 0);
    }

    void iconsOfThePagesExistInEveryLook_data()
    {
        QTest::addColumn<QString>("name");
        // The icon names the pages use; each must exist in both looks and in plain form.
        const char* const names[] = {"about", "account", "arrow_down", "arrow_right", "back", "check", "clock",
                                     "close", "copy", "dark_mode", "download", "favorite", "favorite_selected",
                                     "feedback", "globe", "location", "logs", "menu", "menu_collapse",
                                     "menu_expand", "quit", "search", "server_list", "settings", "upload",
                                     "wide_screen"};
        for (const char* name : names)
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void iconsOfThePagesExistInEveryLook()
    {
        QFETCH(QString, name);
        ModernTheme theme(settings.get());
        // With dark mode on, iconSourceMultiple gives the styled icon first and the plain one
        // second. Switching to the light look then adds the light icon to the checked set.
        const QStringList both = theme.iconSourceMultiple(name);
        QCOMPARE(both, QStringList({theme.iconSource(name), theme.iconSource(name, false)}));
        theme.setDarkStyle(false);
        for (const QString& source : both + QStringList{theme.iconSource(name)}) {
            QVERIFY2(source != Theme::emptyIcon(), qPrintable(name));
            const QImage image(source.mid(3));
            QCOMPARE(image.size(), QSize(48, 48));
            QVERIFY(image.hasAlphaChannel());
        }
    }

    // Every pixel of the empty icon must be fully transparent, and the image must load at all.
    void emptyIconIsTransparent()
    {
        const QImage image(Theme::emptyIcon().mid(3));
        QVERIFY(!image.isNull());
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                QCOMPARE(qAlpha(image.pixel(x, y)), 0);
        }
    }
};

QTEST_MAIN(TestThemeFiles)
#include "tst_theme_files.moc"
