/*
 * Backs the theme editor's lists with a vector of theme properties. setItems replaces all rows
 * with remove and insert notifications, so views rebuild their delegates. refresh keeps the row
 * count and only sends dataChanged over the whole range. removeRows enforces the bounds that both
 * of them rely on.
 */
#include "theme_record_list_model.h"

#include <QDebug>

int ThemeRecordListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : items.size();
}

// Refuses child parents, negative arguments and ranges past the end. For example, row 2 with count
// 3 works on 5 rows and removes rows 2 to 4, but is refused on 4 rows. A count of 0 succeeds
// without sending any signals.
bool ThemeRecordListModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || row < 0 || count < 0 || row + count > items.size())
        return false;
    if (count == 0)
        return true;
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    items.remove(row, count);
    endRemoveRows();
    return true;
}

void ThemeRecordListModel::setItems(const QVector<ThemeProperty>& list)
{
    // On an empty model this removes nothing and sends nothing.
    removeRows(0, items.size());
    if (!list.isEmpty()) {
        beginInsertRows(QModelIndex(), 0, list.size() - 1);
        items = list;
        endInsertRows();
    }
    // Sent on every call, even when the row count goes from zero to zero.
    emit isEmptyChanged(isEmpty());
}

void ThemeRecordListModel::refresh(const QVector<ThemeProperty>& list)
{
    // Equal lists send no dataChanged, and this also covers two empty lists.
    if (list == items)
        return;
    if (list.size() != items.size()) {
        qCritical().noquote() << objectName() + QStringLiteral(": Cannot set theme properties, internal error");
        return;
    }
    items = list;
    emitRowsChanged(0, items.size() - 1);
}

void ThemeRecordListModel::emitRowsChanged(int first, int last)
{
    // Guards against an empty range, where last would be first minus one.
    if (first <= last)
        emit dataChanged(index(first), index(last));
}
