/*
 * Supplies the modern theme's built-in values and keeps the shown colours in step with the user's
 * dark mode. Each defaults row carries a dark and a light value. switchLook moves any property
 * still at the old look's default to the new look's default and leaves branded or "dark/light"
 * values alone. colorValue takes the dark half of a packed value in the dark look and the light
 * half otherwise. Dark-mode signals reach onDarkModeChanged, valuesLoaded forces the user's look
 * after a load, and the editor operations rebuild every colour from darkAndLight.
 */
#include "modern_theme.h"

#include "settings/general_settings.h"

#include <QDebug>

#include <algorithm>
#include <iterator>

namespace {

using P = ThemeProperty;

// Dark: blue-black surfaces, near-white text, a bright blue accent. Light: white surfaces,
// near-black text, a deeper blue accent. Each accent reads at 4.5:1 or better on its look's
// background; the seven colours the editor derives from the accent default to it.
const Theme::Default modernDefaults[] = {
    {"Gray color 1", "gray01Color", P::GeneralSection, P::Color, "#9aa5b8", "#5d6778"},
    {"Gray color 2", "gray02Color", P::GeneralSection, P::Color, "#6b7689", "#8a94a6"},
    {"Gray color 3", "gray03Color", P::GeneralSection, P::Color, "#3a4456", "#d5dbe5"},
    {"App background color", "appBackgroundColor", P::GeneralSection, P::Color, "#0f1420", "#eef1f6"},
    {"Background color", "generalBackgroundColor", P::GeneralSection, P::Color, "#171e2c", "#ffffff"},
    {"Menu color", "menuColor", P::GeneralSection, P::Color, "#131a27", "#f6f8fb"},
    {"Accent color", "accentColor", P::GeneralSection, P::Color, "#4c8dff", "#1f63e0"},
    {"Selection color", "selectionColor", P::GeneralSection, P::Color, "#4c8dff", "#1f63e0"},
    {"Border color", "borderColor", P::GeneralSection, P::Color, "#2a3345", "#d5dbe5"},
    {"Primary font color", "primaryFontColor", P::GeneralSection, P::Color, "#eef2f8", "#1a2230"},
    {"MenuItemSwitch background color", "menuItemSwitchBackgroundColor", P::SwitchSection, P::Color, "#3a4456", "#c3cad6"},
    {"MenuItemSwitch background color (checked)", "menuItemSwitchBackgroundColorChecked", P::SwitchSection, P::Color, "#4c8dff", "#1f63e0"},
    {"MenuItemSwitch indicator color", "menuItemSwitchIndicatorColor", P::SwitchSection, P::Color, "#ffffff", "#ffffff"},
    {"MenuItemSwitch indicator color (checked)", "menuItemSwitchIndicatorColorChecked", P::SwitchSection, P::Color, "#ffffff", "#ffffff"},
    {"NavigationButton background color", "navigationButtonBackgroundColor", P::ButtonSection, P::Color, "#222b3b", "#e6eaf1"},
    {"RadioButton background color", "radioButtonBackgroundColor", P::RadioButtonSection, P::Color, "#171e2c", "#ffffff"},
    {"RadioButton border color", "radioButtonBorderColor", P::RadioButtonSection, P::Color, "#6b7689", "#8a94a6"},
    {"RadioButton color (selected)", "radioButtonSelectedColor", P::RadioButtonSection, P::Color, "#4c8dff", "#1f63e0"},
    {"SearchTextField background color", "searchTextFieldBackgroundColor", P::GeneralSection, P::Color, "#222b3b", "#eef1f6"},
    {"Switch background color", "switchBackgroundColor", P::SwitchSection, P::Color, "#4c8dff", "#1f63e0"},
    {"Switch background color (checked)", "switchBackgroundColorChecked", P::SwitchSection, P::Color, "#4c8dff", "#1f63e0"},
    {"Switch indicator color", "switchIndicatorColor", P::SwitchSection, P::Color, "#9aa5b8", "#ffffff"},
    {"Switch indicator color (checked)", "switchIndicatorColorChecked", P::SwitchSection, P::Color, "#ffffff", "#ffffff"},
    {"Tab background color", "tabBackgroundColor", P::TabButtonSection, P::Color, "#131a27", "#f6f8fb"},
    {"Tab font color", "tabFontColor", P::TabButtonSection, P::Color, "#eef2f8", "#1a2230"},
    {"Tab color (non selected)", "tabNonSelectedColor", P::TabButtonSection, P::Color, "#6b7689", "#8a94a6"},
    {"Tab color (selected)", "tabSelectedColor", P::TabButtonSection, P::Color, "#4c8dff", "#1f63e0"},
    {"VPN button (disconnected state, color 1)", "vpnConnectionButtonDisconnectedStateColor1", P::VpnConnectionButtonSection, P::Color, "#3a4456", "#c3cad6"},
    {"VPN button (connected state, color 1)", "vpnConnectionButtonConnectedStateColor1", P::VpnConnectionButtonSection, P::Color, "#4c8dff", "#1f63e0"},
    {"VPN button (disconnected state, color 2)", "vpnConnectionButtonDisconnectedStateColor2", P::VpnConnectionButtonSection, P::Color, "#222b3b", "#e6eaf1"},
    {"VPN button (connected state, color 2)", "vpnConnectionButtonConnectedStateColor2", P::VpnConnectionButtonSection, P::Color, "#2ecc8f", "#1f9d6b"},
    {"VPN button (color 3)", "vpnConnectionButtonColor3", P::VpnConnectionButtonSection, P::Color, "#eef2f8", "#ffffff"},
    {"", "generalBackgroundImage", P::ImageSection, P::Image, "", ""},
    {"", "generalLogoFileName", P::ImageSection, P::Image, "qrc:/resources/icons/vpn.svg", "qrc:/resources/icons/vpn.svg"},
};

// Opacity that tintedColor applies to the current look's accent to give backgroundAccentColor.
const double accentBackgroundOpacity = 0.15;

} // namespace

ModernTheme::ModernTheme(GeneralSettings* settings, QObject* parent)
    : Theme(QStringLiteral("modern"), parent)
    , settings(settings ? settings : GeneralSettings::instance())
{
    setObjectName(QStringLiteral("ModernTheme"));
    // this-> picks the member, which holds the fallback; the parameter of the same name may be
    // null.
    connect(this->settings, &GeneralSettings::darkModeChanged, this, &ModernTheme::onDarkModeChanged);
    // The settings member is initialised before the body runs, so if loading reaches valuesLoaded,
    // the look can already follow the user.
    loadBrandingFile(brandingFileName());
}

void ModernTheme::setDefaults()
{
    applyDefaults(std::begin(modernDefaults), std::end(modernDefaults));
}

// Searches the table linearly and returns the first row with that id, converted from UTF-8;
// branding plays no part. An id absent from the table, such as the classic-only
// "connectionPageCirclesColor", gives an empty string.
QString ModernTheme::defaultData(const QString& id, bool dark)
{
    const auto entry = std::find_if(std::begin(modernDefaults), std::end(modernDefaults),
                                    [&id](const Theme::Default& candidate) { return id == QLatin1String(candidate.id); });
    if (entry == std::end(modernDefaults))
        return QString();
    return QString::fromUtf8(dark ? entry->dark : entry->light);
}

QPair<QString, QString> ModernTheme::darkAndLight(const QString& id) const
{
    const QString text = dataText(id);
    if (dataContainsMultipleColors(text))
        return {extractColorFromData(text, 0), extractColorFromData(text, 1)};
    // A single colour still equal to the current look's default takes the other look's default as
    // its twin; any other single colour is used for both looks. In the dark look, accentColor
    // "#4c8dff" gives ("#4c8dff", "#1f63e0") and a branded "#ff0000" gives ("#ff0000", "#ff0000").
    // In the light look, "#1f63e0" matches the light default, so the pair is again ("#4c8dff",
    // "#1f63e0").
    const bool dark = isDarkStyle();
    const QString other = text == defaultData(id, dark) ? defaultData(id, !dark) : text;
    return dark ? qMakePair(text, other) : qMakePair(other, text);
}

QString ModernTheme::colorValue(const QString& id) const
{
    // Index 0 is the dark half and 1 the light half, the same order darkAndLight returns.
    return extractColorFromData(dataText(id), isDarkStyle() ? 0 : 1);
}

QString ModernTheme::tintedColor(const QString& id) const
{
    return colorOpacity(colorValue(id), float(accentBackgroundOpacity));
}

void ModernTheme::onDarkModeChanged(bool darkMode)
{
    // Returns before notifying when the look already matches, so a repeated signal causes no
    // refresh.
    if (darkMode == isDarkStyle())
        return;
    switchLook(darkMode);
    notifyPropertiesChanged(true);
}

// When the settings object is gone, the look the file named stays.
void ModernTheme::valuesLoaded()
{
    // A file's "darkStyle" names the look its values were made for; the user's choice decides.
    if (settings)
        switchLook(settings->darkMode());
}

void ModernTheme::switchLook(bool dark)
{
    if (dark == isDarkStyle())
        return;
    // The comparison uses the old look, so setDarkStyle must come after the loop; flipped first,
    // isDarkStyle would report the new look and no property would match its old default. Switching
    // from dark to light turns borderColor "#2a3345" into "#d5dbe5", while a branded "#123456" or
    // a packed value stays.
    for (const ThemeProperty& property : properties()) {
        if (property.data.toString() == defaultData(property.id, isDarkStyle()))
            setProperty(property.withData(defaultData(property.id, dark)));
    }
    setDarkStyle(dark);
}

void ModernTheme::rewriteColors(const std::function<QString(const QString& dark, const QString& light)>& pack)
{
    for (const ThemeProperty& property : properties()) {
        // Only colour properties are rewritten; images and other types keep their data.
        if (property.dataType != ThemeProperty::Color)
            continue;
        // Both looks are read from the property's data before it is overwritten. Swapping a
        // dark-look accentColor still at its default turns ("#4c8dff", "#1f63e0") into a packed
        // value with "#1f63e0" for dark and "#4c8dff" for light. Being packed, it no longer
        // follows switchLook.
        const QPair<QString, QString> colors = darkAndLight(property.id);
        setProperty(property.withData(pack(colors.first, colors.second)));
    }
    // One notification after the loop covers every rewritten colour.
    notifyPropertiesChanged(true);
}

void ModernTheme::copyFromDarkToLight()
{
    rewriteColors([this](const QString& dark, const QString&) { return packColorsToData(dark, dark, false); });
}

void ModernTheme::copyFromLightToDark()
{
    rewriteColors([this](const QString&, const QString& light) { return packColorsToData(light, light, false); });
}

void ModernTheme::swapColors()
{
    rewriteColors([this](const QString& dark, const QString& light) { return packColorsToData(light, dark, false); });
}

QStringList ModernTheme::iconSourceMultiple(const QString& iconName, bool useStyle) const
{
    // useStyle affects only the first entry; the second always asks without style.
    return {iconSource(iconName, useStyle), iconSource(iconName, false)};
}

QString ModernTheme::iconFolder() const
{
    return QStringLiteral(":/resources/icons/n/");
}
