#pragma once

#include <QAbstractListModel>
#include <QStringList>

// Three sample rows on which the theme editor previews the list colours.
class SimpleListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY isEmptyChanged)

public:
    enum Role { IdRole = Qt::UserRole, ItemIdRole, ItemDataRole };

    explicit SimpleListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The pages show their list views while this is true, so it is true when there are rows.
    bool isEmpty() const { return !texts.isEmpty(); }

signals:
    void isEmptyChanged(bool empty);

private:
    QStringList texts;
};
