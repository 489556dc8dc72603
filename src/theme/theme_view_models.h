#pragma once

#include "simple_list_model.h"
#include "theme_list_model.h"
#include "theme_property.h"
#include "theme_section_list_model.h"

#include <QObject>
#include <QPointer>
#include <QVector>

class GeneralSettings;
class QQmlEngine;
class Theme;

// The theme editor's models, their publication to QML and their link to the theme shown.
class ThemeViewModels : public QObject
{
    Q_OBJECT

public:
    // settings: published as "themeSettings" (the editor's last folder); process-wide when null.
    explicit ThemeViewModels(GeneralSettings* settings = nullptr, QObject* parent = nullptr);

    void createModels(QObject* parent);
    void publish(QQmlEngine* engine) const;
    void setTheme(Theme* theme);

    ThemeListModel* themeListModel() const { return listModel; }
    ThemeSectionListModel* themeSectionListModel() const { return sectionModel; }
    SimpleListModel* simpleListModel() const { return simpleModel; }

    // All properties of the theme, ordered by tool tip.
    static QVector<ThemeProperty> propertyList(const Theme& theme);
    // The sections the theme's properties use, ordered by name.
    static QVector<ThemeProperty> sectionList(const Theme& theme);

public slots:
    void onThemeDataChanged(bool loaded);

private:
    bool modelsExist(const QString& action) const;

    GeneralSettings* settings;
    QPointer<ThemeListModel> listModel;
    QPointer<ThemeSectionListModel> sectionModel;
    QPointer<SimpleListModel> simpleModel;
    QPointer<Theme> theme;
};
