#pragma once

#include "theme_property.h"

#include <QAbstractListModel>
#include <QVector>

// The rows of the theme editor's lists: one theme record a row, replaced as a whole when a theme
// is shown and refreshed in place when the theme reloads.
class ThemeRecordListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY isEmptyChanged)

public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

    // The pages show their list views while this is true, so it is true when there are rows.
    bool isEmpty() const { return !items.isEmpty(); }
    QVector<ThemeProperty> records() const { return items; }
    void setItems(const QVector<ThemeProperty>& list);
    // Takes new values for the same rows; a list of another length is refused (critical log).
    void refresh(const QVector<ThemeProperty>& list);

signals:
    void isEmptyChanged(bool empty);

protected:
    void emitRowsChanged(int first, int last);

    QVector<ThemeProperty> items;
};
