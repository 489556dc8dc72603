#pragma once

#include "theme_record_list_model.h"

// The editor's sections, one record a section with its name as id.
class ThemeSectionListModel : public ThemeRecordListModel
{
    Q_OBJECT

public:
    enum Role { IdRole = Qt::UserRole, ThemeSectionIdRole, ThemeSectionDataRole };

    explicit ThemeSectionListModel(QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;
};
