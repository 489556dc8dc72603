/*
 * Serves a fixed list of three rows, "Item 1" to "Item 3", to QML; nothing changes them after
 * construction, so the row count and role values stay the same for the model's life.
 */
#include "simple_list_model.h"

SimpleListModel::SimpleListModel(QObject* parent)
    : QAbstractListModel(parent)
{
    setObjectName(QStringLiteral("SimpleListModel"));
    for (int item = 1; item <= 3; ++item)
        texts.append(QStringLiteral("Item %1").arg(item));
}

int SimpleListModel::rowCount(const QModelIndex& parent) const
{
    // A list has no children: only the invisible root reports rows.
    return parent.isValid() ? 0 : texts.size();
}

QVariant SimpleListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= texts.size())
        return QVariant();
    switch (role) {
    case IdRole:
    case ItemIdRole:
        return index.row();
    case ItemDataRole:
        return texts.at(index.row());
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> SimpleListModel::roleNames() const
{
    return {{IdRole, "Id"}, {ItemIdRole, "ItemId"}, {ItemDataRole, "ItemData"}};
}
