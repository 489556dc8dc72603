#pragma once

#include "theme.h"
#include "theme_qml_property.h"

#include <QStringList>

#include <functional>

#include <QPointer>

class GeneralSettings;

// The modern style's values (object name "ModernTheme", branding file "modern.ini"). It follows
// the user's dark mode. A colour may hold a dark and a light value as "dark/light"; a single
// colour that is still the default of its look follows the look, any other single colour stays.
class ModernTheme : public Theme
{
    Q_OBJECT
    THEME_COLOR(switchBackgroundColor)
    THEME_COLOR(switchBackgroundColorChecked)
    THEME_COLOR(switchIndicatorColor)
    THEME_COLOR(switchIndicatorColorChecked)
    THEME_COLOR(tabBackgroundColor)
    THEME_COLOR(tabFontColor)
    THEME_COLOR(tabNonSelectedColor)
    THEME_COLOR(tabSelectedColor)
    THEME_COLOR(radioButtonBackgroundColor)
    THEME_COLOR(radioButtonBorderColor)
    THEME_COLOR(radioButtonSelectedColor)
    THEME_COLOR(navigationButtonBackgroundColor)
    THEME_COLOR(searchTextFieldBackgroundColor)
    THEME_COLOR(menuItemSwitchBackgroundColor)
    THEME_COLOR(menuItemSwitchBackgroundColorChecked)
    THEME_COLOR(menuItemSwitchIndicatorColor)
    THEME_COLOR(menuItemSwitchIndicatorColorChecked)
    THEME_COLOR(gray01Color)
    THEME_COLOR(gray02Color)
    THEME_COLOR(gray03Color)
    THEME_COLOR(appBackgroundColor)
    THEME_COLOR(generalBackgroundColor)
    THEME_COLOR(menuColor)
    THEME_COLOR(accentColor)
    THEME_COLOR(selectionColor)
    THEME_COLOR(borderColor)
    THEME_QML_PROPERTY(QString, primaryBlackColor, colorValue, "primaryFontColor")
    THEME_COLOR(vpnConnectionButtonDisconnectedStateColor1)
    THEME_COLOR(vpnConnectionButtonConnectedStateColor1)
    THEME_COLOR(vpnConnectionButtonDisconnectedStateColor2)
    THEME_COLOR(vpnConnectionButtonConnectedStateColor2)
    THEME_COLOR(vpnConnectionButtonColor3)
    THEME_IMAGE(generalBackgroundImage)
    THEME_IMAGE(generalLogoFileName)
    THEME_QML_PROPERTY(QString, backgroundAccentColor, tintedColor, "accentColor")
    THEME_QML_PROPERTY(bool, darkMode, lookIsDark, "")
    THEME_QML_PROPERTY(QString, greyLabelColor, colorValue, "gray01Color")
    THEME_CONSTANT(double, opacityHoveredState, 0.8)
    THEME_CONSTANT(double, opacityPressedState, 0.6)
    THEME_CONSTANT(int, columnSpacing, 16)
    THEME_CONSTANT(int, dialogRadius, 12)
    THEME_CONSTANT(int, pageSpacing, 24)
    THEME_CONSTANT(int, widgetHeight, 48)
    THEME_CONSTANT(int, widgetWidth, 320)

public:
    // settings: whose dark mode to follow; the process-wide settings when null.
    explicit ModernTheme(GeneralSettings* settings = nullptr, QObject* parent = nullptr);

    int version() const override { return 2; }
    void setDefaults() override;

    // The icon of the current look and the plain one drawn for accent surfaces (selected state).
    Q_INVOKABLE QStringList iconSourceMultiple(const QString& iconName, bool useStyle = true) const;
    Q_INVOKABLE bool supportsDualThemeConfiguration() const { return true; }
    // Each colour becomes "dark/light" with the values of the named look in both places, or swapped.
    Q_INVOKABLE void copyFromDarkToLight();
    Q_INVOKABLE void copyFromLightToDark();
    Q_INVOKABLE void swapColors();

    // The built-in value of a property for one look; empty for an unknown id.
    static QString defaultData(const QString& id, bool dark);
    // The colour a colour property shows in the dark look (first) and in the light look (second).
    QPair<QString, QString> darkAndLight(const QString& id) const;

public slots:
    void onDarkModeChanged(bool darkMode);

protected:
    QString iconFolder() const override;
    QString colorValue(const QString& id) const override;
    void valuesLoaded() override;

private:
    // Single colours still at the default of the old look take the new look's default.
    void switchLook(bool dark);
    QString tintedColor(const QString& id) const;
    bool lookIsDark(const QString&) const { return isDarkStyle(); }
    void rewriteColors(const std::function<QString(const QString& dark, const QString& light)>& pack);

    QPointer<GeneralSettings> settings;
};
