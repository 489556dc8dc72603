/*
 * Helpers for the theme tests. They write a branding INI file, build a theme from a style name,
 * read a theme's default properties for light or dark, and list property values the pages could
 * not use or that differ between two property sets.
 */
#include "theme_fixtures.h"

#include "theme/classic_theme.h"
#include "theme/modern_theme.h"

#include <QColor>
#include <QMetaProperty>
#include <QSettings>
#include <QUrl>

// Keys of main go into the Main group and keys of style into the Style group. QSettings writes the
// file out when it is destroyed at the end of this function.
void writeBrandingFile(const QString& path, const QVariantMap& main, const QVariantMap& style)
{
    QSettings file(path, QSettings::IniFormat);
    for (auto entry = main.cbegin(); entry != main.cend(); ++entry)
        file.setValue(QStringLiteral("Main/") + entry.key(), entry.value());
    for (auto entry = style.cbegin(); entry != style.cend(); ++entry)
        file.setValue(QStringLiteral("Style/") + entry.key(), entry.value());
}

// Every style other than "classic", including an empty one, yields a ModernTheme built with
// settings.
std::unique_ptr<Theme> makeTheme(const QString& style, GeneralSettings* settings)
{
    if (style == QLatin1String("classic"))
        return std::make_unique<ClassicTheme>();
    return std::make_unique<ModernTheme>(settings);
}

Theme::Properties defaultsOf(Theme& theme, bool dark)
{
    // The dark flag is set before setDefaults runs, and the properties are read after it.
    theme.setDarkStyle(dark);
    theme.setDefaults();
    return theme.properties();
}

QStringList unusableProperties(const Theme& theme)
{
    // Judged by what the pages read, not by the theme's own checks.
    QStringList names;
    const QMetaObject* meta = theme.metaObject();
    // Starting at Theme's property offset skips properties declared by Theme's base classes, such
    // as QObject's objectName.
    for (int i = Theme::staticMetaObject.propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QString name = QString::fromLatin1(property.name());
        const QVariant value = property.read(&theme);
        bool usable = true;
        // Colors must be valid or "auto", except generalHeaderActiveColor. Opacities must lie from
        // 0 to 1. Images and file names must be empty, qrc URLs or local files.
        if (name.endsWith(QLatin1String("Color")) && name != QLatin1String("generalHeaderActiveColor"))
            usable = QColor::isValidColor(value.toString()) || value.toString() == QLatin1String("auto");
        else if (name.contains(QLatin1String("Opacity")))
            usable = value.toDouble() >= 0.0 && value.toDouble() <= 1.0;
        else if (name.endsWith(QLatin1String("Image")) || name.endsWith(QLatin1String("FileName")))
            usable = value.toString().isEmpty() || QUrl(value.toString()).scheme() == QLatin1String("qrc")
                || QUrl(value.toString()).isLocalFile();
        if (!usable)
            names.append(name);
    }
    return names;
}

QStringList changedIds(const Theme::Properties& before, const Theme::Properties& after)
{
    QStringList ids;
    for (const ThemeProperty& property : before) {
        // Lists ids whose value differs or that are missing from after, then ids present only in
        // after. An id with equal values in both is not listed.
        if (after.value(property.id) != property)
            ids.append(property.id);
    }
    for (const QString& id : after.keys()) {
        if (!before.contains(id))
            ids.append(id);
    }
    return ids;
}
