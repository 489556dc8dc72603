/*
 * Declares the classic theme: a Theme subclass whose property macros publish the images, colours,
 * opacities and the combo-box flag that the defaults table in classic_theme.cpp fills by id. Four
 * integer layout constants are given inline rather than through the table; the modern theme
 * declares its own, larger spacing and height values.
 */
#pragma once

#include "theme.h"
#include "theme_qml_property.h"

// The classic style's values (object name "ClassicTheme", branding file "classic.ini").
class ClassicTheme : public Theme
{
    Q_OBJECT
    THEME_IMAGE(generalBackgroundImage)
    THEME_IMAGE(generalLogoFileName)
    THEME_COLOR(generalBackgroundColor)
    THEME_COLOR(generalHeaderBackgroundColor)
    THEME_COLOR(generalHeaderActiveColor)
    THEME_COLOR(generalTextFieldBorderColor)
    THEME_COLOR(generalSectionColor)
    THEME_COLOR(settingsPageHeaderBackgroundColor)
    THEME_COLOR(generalListViewItemActiveColor)
    THEME_COLOR(generalListViewItemBackgroundColor)
    THEME_COLOR(generalListViewSeparatorColor)
    THEME_COLOR(generalDefaultLabelColor)
    THEME_COLOR(generalBrightLabelColor)
    THEME_COLOR(settingsPageDefaultLabelColor1)
    THEME_COLOR(generalGreyLabelColor)
    THEME_COLOR(settingsPageDefaultLabelColor2)
    THEME_FLOAT(generalLabelOpacity)
    THEME_FLOAT(generalGreyLabelOpacity)
    THEME_FLOAT(generalSmallGreyLabelOpacity)
    THEME_COLOR(generalButtonBackgroundColor)
    THEME_COLOR(generalButtonBackgroundColorPressed)
    THEME_COLOR(generalButtonTextColor)
    THEME_COLOR(generalButtonTextColorPressed)
    THEME_BOOL(generalComboBoxUsesListViewTheme)
    THEME_COLOR(generalTabBackgroundColor)
    THEME_COLOR(generalTabFontColor)
    THEME_COLOR(generalTabNonSelectedColor)
    THEME_COLOR(generalTabSelectedColor)
    THEME_COLOR(connectionPageSettingsButtonIconColor)
    THEME_COLOR(connectionPageSettingsButtonBackgroundColor)
    THEME_COLOR(connectionPageSettingsButtonBackgroundColorPressed)
    THEME_COLOR(connectionPageSettingsButtonTextColor)
    THEME_COLOR(connectionPageSettingsButtonTextColorPressed)
    THEME_COLOR(generalSwitchBackgroundColor)
    THEME_COLOR(generalSwitchBackgroundColorChecked)
    THEME_COLOR(generalSwitchIndicatorColor)
    THEME_COLOR(generalSwitchIndicatorColorChecked)
    THEME_COLOR(generalRadioButtonBackgroundColor)
    THEME_COLOR(generalRadioButtonBorderColor)
    THEME_COLOR(generalRadioButtonSelectedColor)
    THEME_COLOR(connectionPageCirclesColor)
    THEME_COLOR(connectionPageVpnDisconnectedButtonGradientColor1)
    THEME_COLOR(connectionPageVpnDisconnectedButtonGradientColor2)
    THEME_COLOR(connectionPageVpnDisconnectedButtonGradientColor3)
    THEME_COLOR(connectionPageVpnSwitchBackgroundColor)
    THEME_COLOR(connectionPageVpnSwitchLabelColor)
    THEME_COLOR(connectionPageVpnConnectedButtonGradientColor1)
    THEME_COLOR(connectionPageVpnConnectedButtonGradientColor2)
    THEME_COLOR(connectionPageVpnConnectedButtonGradientColor3)
    THEME_COLOR(connectionPageVpnDurationLabelColor)
    THEME_COLOR(connectionPageVpnDurationBackgroundColor)
    THEME_COLOR(connectionPageVpnTimerLabelColor)
    THEME_CONSTANT(int, scrollBarWidth, 6)
    THEME_CONSTANT(int, columnSpacing, 10)
    THEME_CONSTANT(int, pageSpacing, 20)
    THEME_CONSTANT(int, widgetHeight, 40)

public:
    // Construction already loads the branding file, so the object holds its values as soon as it
    // exists.
    explicit ClassicTheme(QObject* parent = nullptr);

    // A fixed number per class: 1 here and 2 in the modern theme.
    int version() const override { return 1; }
    // Applies every row of the classic defaults table.
    void setDefaults() override;

protected:
    // Protected, so only Theme and its subclasses can ask for the folder; here it is the root
    // icons resource folder.
    QString iconFolder() const override;
};
