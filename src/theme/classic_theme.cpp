/*
 * Supplies the classic theme's built-in values and icon location to the shared Theme base.
 * Construction names the theme "classic" and loads its branding file; setDefaults hands the whole
 * defaults table to applyDefaults, and iconFolder tells the base where the icons are. Each table
 * row gives a label, a property id, a section, a data type and, as the table's comment says, a
 * dark then a light value, all as text such as "#102847", "true" or "0.5". One row, the settings
 * button icon colour, has no label and no section and holds "auto" in both looks; the background
 * image is empty in both.
 */
#include "classic_theme.h"

#include <iterator>

namespace {

using P = ThemeProperty;

// Dark: deep blue pages with white text; light: pale grey pages with near-black text and green
// buttons. Colours shared by both looks are the accents (green selection, blue connected state).
const Theme::Default classicDefaults[] = {
    {"Show logs", "settingsPageShowLogs", P::AppPropertySection, P::Bool, "true", "true"},
    {"Use dark style", "appPropertyDarkStyle", P::AppPropertySection, P::Bool, "true", "true"},
    {"Background image (400x650)", "generalBackgroundImage", P::ImageSection, P::Image, "", ""},
    {"Logo image (400x50)", "generalLogoFileName", P::ImageSection, P::Image, "qrc:/resources/icons/vpn.svg", "qrc:/resources/icons/vpn.svg"},
    {"Background color", "generalBackgroundColor", P::GeneralSection, P::Color, "#102847", "#f6f7f9"},
    {"Header background color", "generalHeaderBackgroundColor", P::GeneralSection, P::Color, "#081c37", "white"},
    {"Text field border color", "generalTextFieldBorderColor", P::GeneralSection, P::Color, "#2c4466", "#d0d4da"},
    {"Section color", "generalSectionColor", P::GeneralSection, P::Color, "#0c2240", "#eceef2"},
    {"Settings page, header background color", "settingsPageHeaderBackgroundColor", P::GeneralSection, P::Color, "#081c37", "white"},
    {"Active item color", "generalListViewItemActiveColor", P::ListViewSection, P::Color, "#1a3a63", "#e3f6ea"},
    {"Item background color", "generalListViewItemBackgroundColor", P::ListViewSection, P::Color, "#102847", "white"},
    {"Separator color", "generalListViewSeparatorColor", P::ListViewSection, P::Color, "#1d3556", "#e4e6ea"},
    {"Label 1, color", "generalDefaultLabelColor", P::LabelSection, P::Color, "white", "#1b2636"},
    {"Label 2, color", "generalBrightLabelColor", P::LabelSection, P::Color, "white", "#0b1522"},
    {"Settings page, label 1 color", "settingsPageDefaultLabelColor1", P::LabelSection, P::Color, "white", "#1b2636"},
    {"Label 4, color", "generalGreyLabelColor", P::LabelSection, P::Color, "white", "#6c7686"},
    {"Settings page, label 2 color", "settingsPageDefaultLabelColor2", P::LabelSection, P::Color, "white", "#6c7686"},
    {"Label 3, opacity", "generalLabelOpacity", P::LabelSection, P::Float, "0.5", "1.0"},
    {"Label 4, opacity", "generalGreyLabelOpacity", P::LabelSection, P::Float, "0.4", "1.0"},
    {"Label 5, opacity", "generalSmallGreyLabelOpacity", P::LabelSection, P::Float, "0.2", "1.0"},
    {"Background color", "generalButtonBackgroundColor", P::ButtonSection, P::Color, "#f7f8fa", "#35cb73"},
    {"Background color (pressed)", "generalButtonBackgroundColorPressed", P::ButtonSection, P::Color, "#d9dde3", "#2aa85e"},
    {"Text color", "generalButtonTextColor", P::ButtonSection, P::Color, "#102847", "white"},
    {"Text color (pressed)", "generalButtonTextColorPressed", P::ButtonSection, P::Color, "#102847", "white"},
    {"Combobox uses listView theme", "generalComboBoxUsesListViewTheme", P::ComboBoxSection, P::Bool, "false", "false"},
    {"Tab background color", "generalTabBackgroundColor", P::TabButtonSection, P::Color, "#081c37", "white"},
    {"Tab font color", "generalTabFontColor", P::TabButtonSection, P::Color, "white", "#1b2636"},
    {"Tab color (non selected)", "generalTabNonSelectedColor", P::TabButtonSection, P::Color, "#193151", "#dedfe1"},
    {"Tab color (selected)", "generalTabSelectedColor", P::TabButtonSection, P::Color, "#35cb73", "#35cb73"},
    {"", "connectionPageSettingsButtonIconColor", P::NoSection, P::Color, "auto", "auto"},
    {"Background color", "connectionPageSettingsButtonBackgroundColor", P::SettingsButtonSection, P::Color, "#193151", "white"},
    {"Background color (pressed)", "connectionPageSettingsButtonBackgroundColorPressed", P::SettingsButtonSection, P::Color, "#224066", "#eceef2"},
    {"Text color", "connectionPageSettingsButtonTextColor", P::SettingsButtonSection, P::Color, "white", "#1b2636"},
    {"Text color (pressed)", "connectionPageSettingsButtonTextColorPressed", P::SettingsButtonSection, P::Color, "white", "#1b2636"},
    {"Background color", "generalSwitchBackgroundColor", P::SwitchSection, P::Color, "#2c4466", "#d0d4da"},
    {"Background color (checked)", "generalSwitchBackgroundColorChecked", P::SwitchSection, P::Color, "#35cb73", "#35cb73"},
    {"Indicator color", "generalSwitchIndicatorColor", P::SwitchSection, P::Color, "white", "white"},
    {"Indicator color (checked)", "generalSwitchIndicatorColorChecked", P::SwitchSection, P::Color, "white", "white"},
    {"Background color", "generalRadioButtonBackgroundColor", P::RadioButtonSection, P::Color, "#102847", "white"},
    {"Border color", "generalRadioButtonBorderColor", P::RadioButtonSection, P::Color, "#5b7190", "#b5bcc6"},
    {"Selected color", "generalRadioButtonSelectedColor", P::RadioButtonSection, P::Color, "#35cb73", "#35cb73"},
    {"Disconnected state, circles color", "connectionPageCirclesColor", P::VpnConnectionButtonSection, P::Color, "#193151", "#dedfe1"},
    {"Disconnected state, gradient color 1", "connectionPageVpnDisconnectedButtonGradientColor1", P::VpnConnectionButtonSection, P::Color, "#2d4a70", "#ffffff"},
    {"Disconnected state, gradient color 2", "connectionPageVpnDisconnectedButtonGradientColor2", P::VpnConnectionButtonSection, P::Color, "#1d3556", "#f1f2f4"},
    {"Disconnected state, gradient color 3", "connectionPageVpnDisconnectedButtonGradientColor3", P::VpnConnectionButtonSection, P::Color, "#142c4c", "#e4e6ea"},
    {"Switch background color", "connectionPageVpnSwitchBackgroundColor", P::VpnConnectionButtonSection, P::Color, "#081c37", "white"},
    {"Switch label color", "connectionPageVpnSwitchLabelColor", P::VpnConnectionButtonSection, P::Color, "white", "#1b2636"},
    {"Connected state, gradient color 1", "connectionPageVpnConnectedButtonGradientColor1", P::VpnConnectionButtonSection, P::Color, "#64a9ff", "#64a9ff"},
    {"Connected state, gradient color 2", "connectionPageVpnConnectedButtonGradientColor2", P::VpnConnectionButtonSection, P::Color, "#3f8cf0", "#3f8cf0"},
    {"Connected state, gradient color 3", "connectionPageVpnConnectedButtonGradientColor3", P::VpnConnectionButtonSection, P::Color, "#2a6fd6", "#2a6fd6"},
    {"Connected state, duration, label color", "connectionPageVpnDurationLabelColor", P::VpnConnectionButtonSection, P::Color, "white", "#1b2636"},
    {"Connected state, duration, background color", "connectionPageVpnDurationBackgroundColor", P::VpnConnectionButtonSection, P::Color, "#193151", "#eceef2"},
    {"Connected state, timer, label color", "connectionPageVpnTimerLabelColor", P::VpnConnectionButtonSection, P::Color, "#2bbd64", "#2bbd64"},
};

} // namespace

// The base receives the theme name "classic" here. While that base constructor runs, C++ sends any
// virtual call to Theme's own versions, so nothing of ClassicTheme's is reached from inside it.
ClassicTheme::ClassicTheme(QObject* parent)
    : Theme(QStringLiteral("classic"), parent)
{
    setObjectName(QStringLiteral("ClassicTheme"));
    // Loading runs from this constructor body, so any virtual call it makes already reaches
    // ClassicTheme's overrides; the same call placed in Theme's constructor would reach only
    // Theme's versions. A new object therefore needs no separate load step.
    loadBrandingFile(brandingFileName());
}

// Fills the theme from the defaults table; every row is passed, so a row added to the table is
// picked up without touching this method. Rows whose dark and light values are equal, such as the
// green tab selection "#35cb73", look the same in both styles.
void ClassicTheme::setDefaults()
{
    // std::begin and std::end on the array cover all rows, with the count taken from the array's
    // type rather than kept by hand.
    applyDefaults(std::begin(classicDefaults), std::end(classicDefaults));
}

// Classic icons sit directly in the icons resource folder, while the modern theme uses its n
// subfolder. The leading ":" is Qt's file-path form of a resource path, unlike the "qrc:/" URL
// form the logo row in the table uses.
QString ClassicTheme::iconFolder() const
{
    return QStringLiteral(":/resources/icons/");
}
