#pragma once

#include "theme/theme.h"

#include <QString>
#include <QVariantMap>

#include <memory>

class GeneralSettings;

// A branding file written through QSettings, as a brand designer's tool would leave it.
void writeBrandingFile(const QString& path, const QVariantMap& main, const QVariantMap& style = QVariantMap());

// "classic" or "modern"; the modern style follows settings' dark mode.
std::unique_ptr<Theme> makeTheme(const QString& style, GeneralSettings* settings);

// The built-in values of one look (switches the theme's look to it).
Theme::Properties defaultsOf(Theme& theme, bool dark);

// QML properties whose value a page could not use (a colour Qt cannot parse, an opacity out
// of range, an image that is no URL).
QStringList unusableProperties(const Theme& theme);

// Ids whose records differ between two property sets (or exist in one only).
QStringList changedIds(const Theme::Properties& before, const Theme::Properties& after);
