/*
 * Exposes the editor's theme properties as rows for QML and applies edits to them.
 * updateCurrentThemeProperty() turns an edit into text, and updateRow() checks it, stores it and
 * emits themePropertyChanged(). An accent colour edit is copied to the listed dependent colours.
 * The section name only filters which rows report themselves visible; no row is removed.
 */
#include "theme_list_model.h"

#include <QDebug>

#include <algorithm>

namespace {

const char accentColorId[] = "accentColor";
// Colours drawn in the accent colour; each follows an accepted accent change, and names absent
// from the rows are skipped.
const char* const accentDependents[] = {
    "menuItemSwitchBackgroundColorChecked", "radioButtonSelectedColor", "selectionColor", "switchBackgroundColor",
    "switchBackgroundColorChecked", "tabSelectedColor", "vpnConnectionButtonConnectedStateColor1",
};

} // namespace

ThemeListModel::ThemeListModel(QObject* parent)
    : ThemeRecordListModel(parent)
{
    setObjectName(QStringLiteral("ThemeListModel"));
}

QVariant ThemeListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= items.size())
        return QVariant();
    const ThemeProperty& item = items.at(index.row());
    switch (role) {
    case IdRole:
    case ThemePropertyIdRole:
        return item.id;
    case ThemePropertyDataRole:
        return item.data.toString();
    case ThemePropertyDataTypeStringRole:
        return item.dataTypeString();
    case ThemePropertyToolTipRole:
        return item.toolTip;
    case VisibleRole:
        // Names come only from valid sections, so an empty section name leaves every row hidden.
        return item.sectionNames().contains(sectionName);
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> ThemeListModel::roleNames() const
{
    return {{IdRole, "Id"},
            {ThemePropertyIdRole, "ThemePropertyId"},
            {ThemePropertyDataRole, "ThemePropertyData"},
            {ThemePropertyDataTypeStringRole, "ThemePropertyDataTypeString"},
            {ThemePropertyToolTipRole, "ThemePropertyToolTip"},
            {VisibleRole, "Visible"}};
}

void ThemeListModel::setCurrentSectionName(const QString& name)
{
    sectionName = name;
    // The visibility of any row may flip, so all rows are reported changed.
    emitRowsChanged(0, items.size() - 1);
    emit currentSectionNameChanged(sectionName);
}

void ThemeListModel::updateCurrentThemeProperty(const QString& themePropertyId, const QVariant& data)
{
    const QString text = ThemeProperty::dataText(data);
    // Dependents follow only when the accent row itself changed: an unknown, equal or refused
    // accent value leaves them untouched.
    if (!updateRow(themePropertyId, text) || themePropertyId != QLatin1String(accentColorId))
        return;
    for (const char* dependent : accentDependents)
        updateRow(QLatin1String(dependent), text);
}

bool ThemeListModel::updateRow(const QString& id, const QString& text)
{
    const auto found = std::find_if(items.begin(), items.end(), [&id](const ThemeProperty& item) { return item.id == id; });
    // Unchanged text returns false without a signal, so an equal edit is not sent to the theme
    // again.
    if (found == items.end() || found->data.toString() == text)
        return false;
    if (!found->acceptsData(text)) {
        qWarning().noquote() << objectName() + QStringLiteral(": Invalid value '%1' of '%2' ignored").arg(text, id);
        return false;
    }
    found->data = text;
    const int row = int(found - items.begin());
    emitRowsChanged(row, row);
    emit themePropertyChanged(*found);
    return true;
}
