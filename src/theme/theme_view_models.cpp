/*
 * Creates the theme editor's three models, publishes them and the settings as QML context
 * properties, and binds them to one theme at a time. createModels must run before publish and
 * setTheme, which otherwise log a warning and do nothing. setTheme fills the models and connects
 * two links: the theme's reloads go to onThemeDataChanged, which refreshes the rows in place, and
 * property edits from the list model go back to the theme. The two static builders turn a theme
 * into rows.
 */
#include "theme_view_models.h"

#include "simple_list_model.h"
#include "theme.h"
#include "theme_list_model.h"
#include "theme_section_list_model.h"

#include "settings/general_settings.h"

#include <QDebug>
#include <QQmlContext>
#include <QQmlEngine>

#include <algorithm>

ThemeViewModels::ThemeViewModels(GeneralSettings* settings, QObject* parent)
    : QObject(parent)
    , settings(settings ? settings : GeneralSettings::instance())
{
    setObjectName(QStringLiteral("ThemeViewModels"));
}

// parent owns the models. The QPointer members become null if the parent deletes them, and
// modelsExist then reports that.
void ThemeViewModels::createModels(QObject* parent)
{
    listModel = new ThemeListModel(parent);
    sectionModel = new ThemeSectionListModel(parent);
    simpleModel = new SimpleListModel(parent);
}

// action is only used in the warning text, for example "Cannot publish before the models are
// created".
bool ThemeViewModels::modelsExist(const QString& action) const
{
    if (listModel && sectionModel && simpleModel)
        return true;
    qWarning().noquote() << objectName() + QStringLiteral(": Cannot %1 before the models are created").arg(action);
    return false;
}

void ThemeViewModels::publish(QQmlEngine* engine) const
{
    if (!engine || !modelsExist(QStringLiteral("publish")))
        return;
    // QML names bound here can only resolve once publish has been called on the engine that loads
    // the editor.
    QQmlContext* context = engine->rootContext();
    context->setContextProperty(QStringLiteral("themeSettings"), settings);
    context->setContextProperty(QStringLiteral("themeListModel"), listModel.data());
    context->setContextProperty(QStringLiteral("themeSectionListModel"), sectionModel.data());
    context->setContextProperty(QStringLiteral("simpleListModel"), simpleModel.data());
}

void ThemeViewModels::setTheme(Theme* newTheme)
{
    if (!newTheme || !modelsExist(QStringLiteral("show a theme")))
        return;
    // A theme shown before gets no more edits and reloads no more rows.
    if (theme) {
        // Both directions are cut: theme reloads to this object, and list edits to the old theme.
        disconnect(theme, nullptr, this, nullptr);
        disconnect(listModel, nullptr, theme, nullptr);
    }
    // The rows are filled before the new connections exist, so filling them sends no edits to the
    // theme.
    listModel->setItems(propertyList(*newTheme));
    sectionModel->setItems(sectionList(*newTheme));
    connect(newTheme, &Theme::themeDataChanged, this, &ThemeViewModels::onThemeDataChanged);
    connect(listModel, &ThemeListModel::themePropertyChanged, newTheme, &Theme::themePropertyChanged);
    theme = newTheme;
}

void ThemeViewModels::onThemeDataChanged(bool loaded)
{
    if (!loaded || !theme)
        return;
    qInfo().noquote() << objectName() + QStringLiteral(": Reload theme data");
    // refresh refuses lists of a different length. A reload that adds or drops properties or
    // sections therefore leaves the old rows and logs a critical message.
    listModel->refresh(propertyList(*theme));
    sectionModel->refresh(sectionList(*theme));
}

QVector<ThemeProperty> ThemeViewModels::propertyList(const Theme& theme)
{
    const Theme::Properties properties = theme.properties();
    // The rows start in the iteration order of Theme::Properties, and the sort keeps that order
    // wherever tool tips are equal.
    QVector<ThemeProperty> list(properties.cbegin(), properties.cend());
    // Stable, so properties with the same tool tip stay in id order.
    std::stable_sort(list.begin(), list.end(),
                     [](const ThemeProperty& a, const ThemeProperty& b) { return a.toolTip < b.toolTip; });
    return list;
}

QVector<ThemeProperty> ThemeViewModels::sectionList(const Theme& theme)
{
    QStringList names;
    // A property in several sections adds several names. Names used by many properties are added
    // once per property and removed by removeDuplicates below.
    for (const ThemeProperty& property : theme.properties())
        names.append(property.sectionNames());
    names.removeDuplicates();
    // The sort is case-sensitive, so "Zeta" comes before "alpha".
    names.sort(Qt::CaseSensitive);
    QVector<ThemeProperty> list;
    for (const QString& name : qAsConst(names))
        list.append(ThemeProperty(name, QString(), ThemeProperty::NoSection, name, ThemeProperty::Color));
    return list;
}
