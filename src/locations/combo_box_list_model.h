#pragma once

#include <QAbstractListModel>
#include <QVector>

// The ports a port chooser of the settings page offers: the TCP or the UDP list of the settings.
class ComboBoxListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum ProxyRoles { Id = Qt::UserRole + 1, TextRole, ValueRole };
    Q_ENUM(ProxyRoles)

    explicit ComboBoxListModel(bool tcpPorts, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QVector<quint16> ports;
};
