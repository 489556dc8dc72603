/*
 * Lists the editor's sections for QML, reading the records that the base model holds. Each record
 * gives its id under two role names and its value as text.
 */
#include "theme_section_list_model.h"

ThemeSectionListModel::ThemeSectionListModel(QObject* parent)
    : ThemeRecordListModel(parent)
{
    setObjectName(QStringLiteral("ThemeSectionListModel"));
}

QVariant ThemeSectionListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= items.size())
        return QVariant();
    const ThemeProperty& item = items.at(index.row());
    switch (role) {
    // Two role names give the same value, so delegates can use either name.
    case IdRole:
    case ThemeSectionIdRole:
        return item.id;
    case ThemeSectionDataRole:
        // Section records built by ThemeViewModels::sectionList carry no value, so this gives an
        // empty text for them.
        return item.data.toString();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> ThemeSectionListModel::roleNames() const
{
    return {{IdRole, "Id"}, {ThemeSectionIdRole, "ThemeSectionId"}, {ThemeSectionDataRole, "ThemeSectionData"}};
}
