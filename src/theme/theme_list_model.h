#pragma once

#include "theme_record_list_model.h"

#include <QString>
#include <QVariant>

// The theme properties in the editor, filtered by the chosen section; an edit goes to the theme
// at once through themePropertyChanged().
class ThemeListModel : public ThemeRecordListModel
{
    Q_OBJECT
    Q_PROPERTY(QString currentSectionName READ currentSectionName WRITE setCurrentSectionName NOTIFY currentSectionNameChanged)

public:
    enum Role {
        IdRole = Qt::UserRole,
        ThemePropertyIdRole,
        ThemePropertyDataRole,
        ThemePropertyDataTypeStringRole,
        ThemePropertyToolTipRole,
        VisibleRole
    };

    explicit ThemeListModel(QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString currentSectionName() const { return sectionName; }
    void setCurrentSectionName(const QString& name);

    // A changed accent colour also goes to the colours drawn in it.
    Q_INVOKABLE void updateCurrentThemeProperty(const QString& themePropertyId, const QVariant& data);

signals:
    void currentSectionNameChanged(const QString& sectionName);
    void themePropertyChanged(const ThemeProperty& themeProperty);

private:
    bool updateRow(const QString& id, const QString& text);

    QString sectionName;
};
