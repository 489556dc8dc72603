/*
 * Tests the two theme styles, ClassicTheme and ModernTheme. It checks each style's property ids,
 * tooltips, sections, data types and built-in values for the dark and light looks, and the
 * meta-object properties QML can bind to. ModernTheme gets more coverage: it follows the shared
 * GeneralSettings dark mode, it keeps "dark/light" colour pairs, its palette must pass contrast
 * thresholds, and it offers operations that copy or swap the two halves of every colour. Small
 * helpers compute contrast ratios, build QML objects bound to a theme, and list the properties a
 * class declares itself. The settings object is created once, and each test starts in dark mode.
 */
#include "test_environment.h"
#include "theme_fixtures.h"

#include "settings/general_settings.h"
#include "theme/classic_theme.h"
#include "theme/modern_theme.h"

#include <QColor>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtMath>
#include <QtTest>

namespace {

// WCAG 2 contrast ratio of two colours.
double contrast(const QString& first, const QString& second)
{
    // Relative luminance: each sRGB channel from 0 to 1 is made linear, below 0.03928 by dividing
    // by 12.92 and above it with the 2.4 power curve, then weighted 0.2126, 0.7152 and 0.0722 for
    // red, green and blue.
    const auto luminance = [](const QString& text) {
        const QColor color(text);
        const auto channel = [](double value) {
            return value <= 0.03928 ? value / 12.92 : qPow((value + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) + 0.0722 * channel(color.blueF());
    };
    const double a = luminance(first);
    const double b = luminance(second);
    // Taking the larger value over the smaller keeps the ratio at 1 or more whatever the argument
    // order. White against black gives (1 + 0.05) / (0 + 0.05) = 21, and two equal colours give 1.
    return (qMax(a, b) + 0.05) / (qMin(a, b) + 0.05);
}

// A QML object with the given bindings to "theme".
std::unique_ptr<QObject> bindTo(QQmlEngine& engine, Theme& theme, const QByteArray& bindings)
{
    // The theme is set as the root-context property "theme", so another call on the same engine
    // replaces it for objects created later.
    engine.rootContext()->setContextProperty(QStringLiteral("theme"), &theme);
    QQmlComponent component(&engine);
    // The given bindings become the body of a QtObject; with an empty URL, any errors carry no
    // file name.
    component.setData("import QtQml 2.15\nQtObject { " + bindings + " }", QUrl());
    std::unique_ptr<QObject> object(component.create());
    // On failure the errors are logged and a null pointer is returned, which each caller checks
    // with QVERIFY. Callers declare the result after the engine, so the object is destroyed first.
    if (!object)
        qWarning().noquote() << component.errorString();
    return object;
}

// Starting at propertyOffset skips inherited properties such as QObject's objectName and any from
// the base theme class. The names keep declaration order, which modernQmlProperties compares
// unsorted.
QStringList ownQmlProperties(const QMetaObject& meta)
{
    QStringList names;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
        names.append(QString::fromLatin1(meta.property(i).name()));
    return names;
}

// The first two ids are the flags that classicHasItsProperties drops with mid(2), so they must
// stay at the front.
const QStringList classicIds = QStringLiteral(
    "settingsPageShowLogs appPropertyDarkStyle generalBackgroundImage generalLogoFileName generalBackgroundColor "
    "generalHeaderBackgroundColor generalTextFieldBorderColor generalSectionColor settingsPageHeaderBackgroundColor "
    "generalListViewItemActiveColor generalListViewItemBackgroundColor generalListViewSeparatorColor "
    "generalDefaultLabelColor generalBrightLabelColor settingsPageDefaultLabelColor1 generalGreyLabelColor "
    "settingsPageDefaultLabelColor2 generalLabelOpacity generalGreyLabelOpacity generalSmallGreyLabelOpacity "
    "generalButtonBackgroundColor generalButtonBackgroundColorPressed generalButtonTextColor "
    "generalButtonTextColorPressed generalComboBoxUsesListViewTheme generalTabBackgroundColor generalTabFontColor "
    "generalTabNonSelectedColor generalTabSelectedColor connectionPageSettingsButtonIconColor "
    "connectionPageSettingsButtonBackgroundColor connectionPageSettingsButtonBackgroundColorPressed "
    "connectionPageSettingsButtonTextColor connectionPageSettingsButtonTextColorPressed generalSwitchBackgroundColor "
    "generalSwitchBackgroundColorChecked generalSwitchIndicatorColor generalSwitchIndicatorColorChecked "
    "generalRadioButtonBackgroundColor generalRadioButtonBorderColor generalRadioButtonSelectedColor "
    "connectionPageCirclesColor connectionPageVpnDisconnectedButtonGradientColor1 "
    "connectionPageVpnDisconnectedButtonGradientColor2 connectionPageVpnDisconnectedButtonGradientColor3 "
    "connectionPageVpnSwitchBackgroundColor connectionPageVpnSwitchLabelColor "
    "connectionPageVpnConnectedButtonGradientColor1 connectionPageVpnConnectedButtonGradientColor2 "
    "connectionPageVpnConnectedButtonGradientColor3 connectionPageVpnDurationLabelColor "
    "connectionPageVpnDurationBackgroundColor connectionPageVpnTimerLabelColor").split(QLatin1Char(' '));

// Ids whose built-in value must equal the accent colour in both looks, as modernPaletteIsReadable
// checks.
const QStringList accentDerived = QStringLiteral(
    "menuItemSwitchBackgroundColorChecked radioButtonSelectedColor selectionColor switchBackgroundColor "
    "switchBackgroundColorChecked tabSelectedColor vpnConnectionButtonConnectedStateColor1").split(QLatin1Char(' '));

} // namespace

// The two styles' property lists and built-in values, the modern style's two looks.
class TestThemePalettes : public QObject
{
    Q_OBJECT

    TestEnvironment environment;
    std::unique_ptr<GeneralSettings> settings;

private slots:
    void initTestCase() { settings = std::make_unique<GeneralSettings>(); }
    // Each test starts dark; those that build a ModernTheme build it after this, so it starts in
    // the dark look.
    void init() { settings->setDarkMode(true); }

    void classicHasItsProperties()
    {
        ClassicTheme theme;
        QStringList ids = classicIds;
        ids.sort();
        // keys() returns the ids in sorted order, so it is compared with the sorted list.
        QCOMPARE(theme.properties().keys(), ids);
        // Every value except the two flags the base class shows, and the fixed extras.
        QStringList expected = classicIds.mid(2);
        expected << "generalHeaderActiveColor" << "scrollBarWidth" << "columnSpacing" << "pageSpacing" << "widgetHeight";
        // Each classic property is also a meta-object property except the two flags. The five
        // names added above are meta-object properties with no editor entry.
        QStringList names = ownQmlProperties(ClassicTheme::staticMetaObject);
        expected.sort();
        names.sort();
        QCOMPARE(names, expected);
        // generalHeaderActiveColor exists for QML but reads as an empty string.
        QCOMPARE(theme.property("generalHeaderActiveColor").toString(), QString());
    }

    void classicDefaults_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("dark");
        QTest::addColumn<QString>("light");
        const QString logo = QStringLiteral("qrc:/resources/icons/vpn.svg");
        const QString connection = QStringLiteral("VpnConnectionButton");
        QTest::newRow("logs") << "settingsPageShowLogs" << "Show logs" << "App property" << "Bool" << "true" << "true";
        QTest::newRow("dark style") << "appPropertyDarkStyle" << "Use dark style" << "App property" << "Bool" << "true" << "true";
        // Image properties use "Image" as both their section and their type string; with no
        // built-in background image, both looks give an empty string.
        QTest::newRow("background image") << "generalBackgroundImage" << "Background image (400x650)" << "Image" << "Image" << "" << "";
        QTest::newRow("logo") << "generalLogoFileName" << "Logo image (400x50)" << "Image" << "Image" << logo << logo;
        QTest::newRow("background") << "generalBackgroundColor" << "Background color" << "General" << "Color" << "#102847" << "#f6f7f9";
        // The light header value is the colour name "white", kept as text rather than turned into
        // a hex code.
        QTest::newRow("header") << "generalHeaderBackgroundColor" << "Header background color" << "General" << "Color" << "#081c37" << "white";
        QTest::newRow("label 3") << "generalLabelOpacity" << "Label 3, opacity" << "Label" << "Float" << "0.5" << "1.0";
        QTest::newRow("label 4") << "generalGreyLabelOpacity" << "Label 4, opacity" << "Label" << "Float" << "0.4" << "1.0";
        QTest::newRow("label 5") << "generalSmallGreyLabelOpacity" << "Label 5, opacity" << "Label" << "Float" << "0.2" << "1.0";
        QTest::newRow("button") << "generalButtonBackgroundColor" << "Background color" << "Button" << "Color" << "#f7f8fa" << "#35cb73";
        QTest::newRow("combo box") << "generalComboBoxUsesListViewTheme" << "Combobox uses listView theme" << "ComboBox" << "Bool" << "false" << "false";
        // This property has no proper tooltip, so the tooltip is the id itself; it has no section,
        // and its value is the word "auto" in both looks.
        QTest::newRow("settings icon") << "connectionPageSettingsButtonIconColor" << "connectionPageSettingsButtonIconColor" << "" << "Color" << "auto" << "auto";
        QTest::newRow("circles") << "connectionPageCirclesColor" << "Disconnected state, circles color" << connection << "Color" << "#193151" << "#dedfe1";
        QTest::newRow("connected") << "connectionPageVpnConnectedButtonGradientColor1" << "Connected state, gradient color 1" << connection << "Color" << "#64a9ff" << "#64a9ff";
        QTest::newRow("timer") << "connectionPageVpnTimerLabelColor" << "Connected state, timer, label color" << connection << "Color" << "#2bbd64" << "#2bbd64";
    }

    void classicDefaults()
    {
        QFETCH(QString, id);
        QFETCH(QString, toolTip);
        QFETCH(QString, section);
        QFETCH(QString, type);
        QFETCH(QString, dark);
        QFETCH(QString, light);
        ClassicTheme theme;
        const ThemeProperty property = theme.themeProperty(id);
        QCOMPARE(property.toolTip, toolTip);
        // An empty section in the table means an empty list, not a list holding one empty name.
        QCOMPARE(property.sectionNames(), section.isEmpty() ? QStringList() : QStringList{section});
        QCOMPARE(property.dataTypeString(), type);
        QCOMPARE(defaultsOf(theme, true).value(id).data.toString(), dark);
        QCOMPARE(defaultsOf(theme, false).value(id).data.toString(), light);
    }

    // A classic property's section follows its group, not its name prefix:
    // settingsPageHeaderBackgroundColor lands in General, and
    // connectionPageSettingsButtonTextColor lands in SettingsButton.
    void classicSectionsFollowTheGroups_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("section");
        QTest::newRow("general colour") << "generalSectionColor" << "General";
        QTest::newRow("settings header") << "settingsPageHeaderBackgroundColor" << "General";
        QTest::newRow("list view") << "generalListViewSeparatorColor" << "ListView";
        QTest::newRow("label colour") << "settingsPageDefaultLabelColor2" << "Label";
        QTest::newRow("button") << "generalButtonTextColorPressed" << "Button";
        QTest::newRow("tab") << "generalTabFontColor" << "TabButton";
        QTest::newRow("settings button") << "connectionPageSettingsButtonTextColor" << "SettingsButton";
        QTest::newRow("switch") << "generalSwitchIndicatorColor" << "Switch";
        QTest::newRow("radio button") << "generalRadioButtonBorderColor" << "RadioButton";
        QTest::newRow("connection page") << "connectionPageVpnSwitchLabelColor" << "VpnConnectionButton";
    }

    void classicSectionsFollowTheGroups()
    {
        QFETCH(QString, id);
        QFETCH(QString, section);
        ClassicTheme theme;
        QCOMPARE(theme.themeProperty(id).sectionNames(), QStringList{section});
    }

    void modernProperties_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("toolTip");
        // Holds all 34 ids with their tooltips. The two image ids use the id itself as their
        // tooltip.
        const char* const rows[][2] = {
            {"gray01Color", "Gray color 1"},
            {"gray02Color", "Gray color 2"},
            {"gray03Color", "Gray color 3"},
            {"appBackgroundColor", "App background color"},
            {"generalBackgroundColor", "Background color"},
            {"menuColor", "Menu color"},
            {"accentColor", "Accent color"},
            {"selectionColor", "Selection color"},
            {"borderColor", "Border color"},
            {"primaryFontColor", "Primary font color"},
            {"menuItemSwitchBackgroundColor", "MenuItemSwitch background color"},
            {"menuItemSwitchBackgroundColorChecked", "MenuItemSwitch background color (checked)"},
            {"menuItemSwitchIndicatorColor", "MenuItemSwitch indicator color"},
            {"menuItemSwitchIndicatorColorChecked", "MenuItemSwitch indicator color (checked)"},
            {"navigationButtonBackgroundColor", "NavigationButton background color"},
            {"radioButtonBackgroundColor", "RadioButton background color"},
            {"radioButtonBorderColor", "RadioButton border color"},
            {"radioButtonSelectedColor", "RadioButton color (selected)"},
            {"searchTextFieldBackgroundColor", "SearchTextField background color"},
            {"switchBackgroundColor", "Switch background color"},
            {"switchBackgroundColorChecked", "Switch background color (checked)"},
            {"switchIndicatorColor", "Switch indicator color"},
            {"switchIndicatorColorChecked", "Switch indicator color (checked)"},
            {"tabBackgroundColor", "Tab background color"},
            {"tabFontColor", "Tab font color"},
            {"tabNonSelectedColor", "Tab color (non selected)"},
            {"tabSelectedColor", "Tab color (selected)"},
            {"vpnConnectionButtonDisconnectedStateColor1", "VPN button (disconnected state, color 1)"},
            {"vpnConnectionButtonConnectedStateColor1", "VPN button (connected state, color 1)"},
            {"vpnConnectionButtonDisconnectedStateColor2", "VPN button (disconnected state, color 2)"},
            {"vpnConnectionButtonConnectedStateColor2", "VPN button (connected state, color 2)"},
            {"vpnConnectionButtonColor3", "VPN button (color 3)"},
            {"generalBackgroundImage", "generalBackgroundImage"},
            {"generalLogoFileName", "generalLogoFileName"},
        };
        for (const auto& row : rows)
            QTest::newRow(row[0]) << QString::fromLatin1(row[0]) << QString::fromLatin1(row[1]);
    }

    void modernProperties()
    {
        QFETCH(QString, id);
        QFETCH(QString, toolTip);
        ModernTheme theme(settings.get());
        // The theme has 34 properties and the table has 34 distinct ids, so together they cover
        // every property.
        QCOMPARE(theme.properties().size(), 34);
        const ThemeProperty property = theme.themeProperty(id);
        QCOMPARE(property.toolTip, toolTip);
        const bool image = id == QLatin1String("generalBackgroundImage") || id == QLatin1String("generalLogoFileName");
        QCOMPARE(property.dataTypeString(), image ? QStringLiteral("Image") : QStringLiteral("Color"));
        // Each modern property sits in exactly one section.
        QCOMPARE(property.sectionNames().size(), 1);
    }

    void modernQmlProperties()
    {
        // There are 34 editor properties, with primaryFontColor shown to QML as primaryBlackColor,
        // plus 10 extras from backgroundAccentColor to widgetWidth, giving 44.
        const QStringList expected = QStringLiteral(
            "switchBackgroundColor switchBackgroundColorChecked switchIndicatorColor switchIndicatorColorChecked "
            "tabBackgroundColor tabFontColor tabNonSelectedColor tabSelectedColor radioButtonBackgroundColor "
            "radioButtonBorderColor radioButtonSelectedColor navigationButtonBackgroundColor "
            "searchTextFieldBackgroundColor menuItemSwitchBackgroundColor menuItemSwitchBackgroundColorChecked "
            "menuItemSwitchIndicatorColor menuItemSwitchIndicatorColorChecked gray01Color gray02Color gray03Color "
            "appBackgroundColor generalBackgroundColor menuColor accentColor selectionColor borderColor "
            "primaryBlackColor vpnConnectionButtonDisconnectedStateColor1 vpnConnectionButtonConnectedStateColor1 "
            "vpnConnectionButtonDisconnectedStateColor2 vpnConnectionButtonConnectedStateColor2 "
            "vpnConnectionButtonColor3 generalBackgroundImage generalLogoFileName backgroundAccentColor darkMode "
            "greyLabelColor opacityHoveredState opacityPressedState columnSpacing dialogRadius pageSpacing "
            "widgetHeight widgetWidth").split(QLatin1Char(' '));
        // Guards the list above, so a lost or doubled name in the string is caught before the real
        // comparison.
        QCOMPARE(expected.size(), 44);
        QCOMPARE(ownQmlProperties(ModernTheme::staticMetaObject), expected);
        ModernTheme theme(settings.get());
        // primaryBlackColor and greyLabelColor read the editor properties primaryFontColor and
        // gray01Color.
        QCOMPARE(theme.property("primaryBlackColor").toString(), theme.themeProperty("primaryFontColor").data.toString());
        QCOMPARE(theme.property("greyLabelColor").toString(), theme.themeProperty("gray01Color").data.toString());
        // rgb() drops the alpha channel, so the tint keeps the accent's colour; the next line
        // requires it to be partly transparent.
        QCOMPARE(QColor(theme.property("backgroundAccentColor").toString()).rgb(), QColor(theme.accentColor()).rgb());
        QVERIFY(QColor(theme.property("backgroundAccentColor").toString()).alpha() < 255);
    }

    void switchingLooksChangesOnlyTheValues_data()
    {
        QTest::addColumn<QString>("style");
        QTest::newRow("classic") << "classic";
        QTest::newRow("modern") << "modern";
    }

    void switchingLooksChangesOnlyTheValues()
    {
        QFETCH(QString, style);
        // Runs once per style, through a factory chosen by name.
        auto theme = makeTheme(style, settings.get());
        const Theme::Properties dark = defaultsOf(*theme, true);
        const Theme::Properties light = defaultsOf(*theme, false);
        const QStringList changed = changedIds(dark, light);
        QVERIFY(!changed.isEmpty());
        // The two looks must differ in at least one id but not in all of them.
        QVERIFY(changed.size() < dark.size());
        for (const QString& id : changed)
            QCOMPARE(light.value(id), dark.value(id).withData(light.value(id).data.toString()));
        // The dark defaults come out the same a second time, so reading the light set in between
        // left nothing behind.
        QCOMPARE(defaultsOf(*theme, true), dark);
    }

    void modernFollowsTheUsersDarkMode()
    {
        ModernTheme theme(settings.get());
        const Theme::Properties dark = defaultsOf(theme, true);
        const Theme::Properties light = defaultsOf(theme, false);
        theme.setDarkStyle(true);
        theme.setDefaults();
        // A brand's single colour stays in both looks; a pair shows the part of the look.
        theme.themePropertyChanged(theme.themeProperty("menuColor").withData(QStringLiteral("#aa0000")));
        // A "dark/light" value holds the dark half first: "#111111" for the dark look and
        // "#eeeeee" for the light look.
        theme.themePropertyChanged(theme.themeProperty("borderColor").withData(QStringLiteral("#111111/#eeeeee")));
        QSignalSpy look(&theme, &Theme::darkStyleChanged);
        QSignalSpy darkMode(&theme, &ModernTheme::darkModeChanged);
        QSignalSpy reload(&theme, &Theme::themeDataChanged);

        // Changing the user's setting alone switches the theme to light. It signals both the style
        // and the darkMode change, and reloads once.
        settings->setDarkMode(false);
        QVERIFY(!theme.isDarkStyle());
        QCOMPARE(look.last().at(0).toBool(), false);
        QCOMPARE(darkMode.last().at(0).toBool(), false);
        QCOMPARE(reload.count(), 1);
        // After the switch only the two branded ids differ from the light built-ins: menuColor
        // keeps its single colour, and borderColor takes its light half.
        QCOMPARE(changedIds(light, theme.properties()), QStringList({QStringLiteral("borderColor"), QStringLiteral("menuColor")}));
        QCOMPARE(theme.menuColor(), QStringLiteral("#aa0000"));
        QCOMPARE(theme.borderColor(), QStringLiteral("#eeeeee"));

        settings->setDarkMode(true);
        QCOMPARE(changedIds(dark, theme.properties()), QStringList({QStringLiteral("borderColor"), QStringLiteral("menuColor")}));
        QCOMPARE(theme.borderColor(), QStringLiteral("#111111"));
        // Setting dark mode again when it is already dark causes no further reload, so the count
        // stays at 2.
        settings->setDarkMode(true);
        QCOMPARE(reload.count(), 2);
    }

    void modernTakesTheUsersLookOverTheFiles()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("modern.ini"));
        ModernTheme theme(settings.get());
        const QString darkGray = ModernTheme::defaultData(QStringLiteral("gray01Color"), true);
        // The file asks for the dark style and stores the dark built-in gray, while the user's
        // setting is light.
        writeBrandingFile(path, {{QStringLiteral("version"), 2}, {QStringLiteral("darkStyle"), true}},
                          {{QStringLiteral("gray01Color"), darkGray}, {QStringLiteral("accentColor"), QStringLiteral("#aa0000")}});
        settings->setDarkMode(false);
        QVERIFY(theme.load(path));
        // The look comes from the setting, not from the file's darkStyle.
        QVERIFY(!theme.isDarkStyle());
        // gray01Color shows the light built-in although the file stored the dark one, while the
        // accent from the file is kept.
        QCOMPARE(theme.gray01Color(), ModernTheme::defaultData(QStringLiteral("gray01Color"), false));
        QCOMPARE(theme.accentColor(), QStringLiteral("#aa0000"));
    }

    void modernPaletteIsReadable_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::newRow("dark") << true;
        QTest::newRow("light") << false;
    }

    void modernPaletteIsReadable()
    {
        QFETCH(bool, dark);
        settings->setDarkMode(dark);
        ModernTheme theme(settings.get());
        for (const QString& background : {theme.generalBackgroundColor(), theme.appBackgroundColor(), theme.menuColor()}) {
            // These are the WCAG 2 levels: 7 for enhanced text contrast, 4.5 for normal text, and
            // 3 for controls.
            QVERIFY(contrast(theme.primaryBlackColor(), background) >= 7.0);
            QVERIFY(contrast(theme.greyLabelColor(), background) >= 4.5);
            QVERIFY(contrast(theme.accentColor(), background) >= 4.5);
        }
        QVERIFY(contrast(theme.tabFontColor(), theme.tabBackgroundColor()) >= 7.0);
        QVERIFY(contrast(theme.switchIndicatorColorChecked(), theme.switchBackgroundColorChecked()) >= 3.0);
        QVERIFY(contrast(theme.menuItemSwitchIndicatorColorChecked(), theme.menuItemSwitchBackgroundColorChecked()) >= 3.0);
        QVERIFY(contrast(theme.radioButtonBorderColor(), theme.radioButtonBackgroundColor()) >= 3.0);
        // The border only has to be visibly different from the background, so a ratio just over
        // 1.2 is enough.
        QVERIFY(contrast(theme.borderColor(), theme.generalBackgroundColor()) > 1.2);
        for (const QString& id : accentDerived)
            QCOMPARE(theme.themeProperty(id).data.toString(), theme.accentColor());
    }

    void dualColorOperations_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("darkInDark");
        QTest::addColumn<bool>("darkInLight");
        // Rows give where the dark and the light built-ins end up. Copying dark to light puts the
        // dark value in both halves, copying light to dark puts the light value in both, and
        // swapping crosses them.
        QTest::newRow("copy dark to light") << "copyFromDarkToLight" << true << true;
        QTest::newRow("copy light to dark") << "copyFromLightToDark" << false << false;
        QTest::newRow("swap") << "swapColors" << false << true;
    }

    void dualColorOperations()
    {
        QFETCH(QString, operation);
        QFETCH(bool, darkInDark);
        QFETCH(bool, darkInLight);
        ModernTheme theme(settings.get());
        // The test expects this ModernTheme to report that it supports separate dark and light
        // configurations.
        QVERIFY(theme.supportsDualThemeConfiguration());
        QSignalSpy reload(&theme, &Theme::themeDataChanged);
        // Called by name through the meta-object, so each operation must be a slot or invokable;
        // invokeMethod returns false otherwise.
        QVERIFY(QMetaObject::invokeMethod(&theme, operation.toLatin1().constData()));
        // Each operation changes every colour but sends one reload in total.
        QCOMPARE(reload.count(), 1);
        for (const ThemeProperty& property : theme.properties()) {
            if (property.dataType != ThemeProperty::Color)
                continue;
            const QString darkDefault = ModernTheme::defaultData(property.id, true);
            const QString lightDefault = ModernTheme::defaultData(property.id, false);
            // darkAndLight returns the pair as (dark half, light half); before any operation, a
            // new theme holds its two built-ins there.
            QCOMPARE(theme.darkAndLight(property.id),
                     qMakePair(darkInDark ? darkDefault : lightDefault, darkInLight ? darkDefault : lightDefault));
        }
        const QString accentInLight = darkInLight ? ModernTheme::defaultData("accentColor", true) : ModernTheme::defaultData("accentColor", false);
        settings->setDarkMode(false);
        // Switching the user to light shows the light half; after a swap that is the dark built-in
        // accent.
        QCOMPARE(theme.accentColor(), accentInLight);
    }

    void qmlBindingsFollowTheTheme()
    {
        ModernTheme theme(settings.get());
        QQmlEngine engine;
        const auto page = bindTo(engine, theme,
                                 "property string accent: theme.accentColor; property string tint: theme.backgroundAccentColor;"
                                 " property bool dark: theme.darkMode; property string text: theme.primaryBlackColor;"
                                 " property real hovered: theme.opacityHoveredState");
        QVERIFY(page);
        QCOMPARE(page->property("dark").toBool(), true);
        // The theme starts in the dark look, and opacityHoveredState reads 0.8.
        QCOMPARE(page->property("hovered").toDouble(), 0.8);

        theme.themePropertyChanged(theme.themeProperty("accentColor").withData(QStringLiteral("#336699")));
        QCOMPARE(page->property("accent").toString(), QStringLiteral("#336699"));
        // The accent edit also reaches the tint binding, which keeps the accent's rgb.
        QCOMPARE(QColor(page->property("tint").toString()).rgb(), QColor("#336699").rgb());

        settings->setDarkMode(false);
        QCOMPARE(page->property("dark").toBool(), false);
        // The user's setting reaches QML: darkMode and the text colour switch to the light values
        // without a reload call.
        QCOMPARE(page->property("text").toString(), ModernTheme::defaultData("primaryFontColor", false));
    }

    void classicQmlBindingsFollowTheTheme()
    {
        ClassicTheme theme;
        QQmlEngine engine;
        const auto page = bindTo(engine, theme,
                                 "property real opacity: theme.generalLabelOpacity;"
                                 " property bool listTheme: theme.generalComboBoxUsesListViewTheme;"
                                 " property int height: theme.widgetHeight");
        QVERIFY(page);
        // A new ClassicTheme starts with the dark built-in 0.5 from the defaults table.
        QCOMPARE(page->property("opacity").toDouble(), 0.5);
        theme.themePropertyChanged(theme.themeProperty("generalLabelOpacity").withData(QStringLiteral("0.25")));
        theme.themePropertyChanged(theme.themeProperty("generalComboBoxUsesListViewTheme").withData(QStringLiteral("true")));
        // Values are edited as text but reach QML typed: "0.25" as a real and "true" as a bool.
        QCOMPARE(page->property("opacity").toDouble(), 0.25);
        QCOMPARE(page->property("listTheme").toBool(), true);
        QVERIFY(page->property("height").toInt() > 0);
    }
};

// Runs every private slot under a Qt application object; the moc include is needed for the
// Q_OBJECT class defined here.
QTEST_MAIN(TestThemePalettes)
#include "tst_theme_palettes.moc"
