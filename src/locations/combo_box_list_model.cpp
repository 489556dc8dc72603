/*
 * Lists the ports of one protocol, read from the settings once at construction, as rows with id,
 * text and value roles.
 */
#include "combo_box_list_model.h"

#include "settings/general_settings.h"

ComboBoxListModel::ComboBoxListModel(bool tcpPorts, QObject* parent)
    : QAbstractListModel(parent)
    , ports(tcpPorts ? GeneralSettings::allTcpPorts() : GeneralSettings::allUdpPorts())
{
    setObjectName(QStringLiteral("ComboBoxListModel"));
}

int ComboBoxListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ports.size();
}

QVariant ComboBoxListModel::data(const QModelIndex& index, int role) const
{
    const QString undefined = QStringLiteral("Undefined");
    // Invalid rows and unknown roles return the text "Undefined" rather than an empty variant.
    if (!index.isValid() || index.row() >= ports.size())
        return undefined;
    const quint16 port = ports.at(index.row());
    switch (role) {
    case Id:
        return index.row();
    case TextRole:
        // Port 0 lets the client search a reachable port.
        return port == 0 ? tr("Auto") : QString::number(port);
    case ValueRole:
        // Example: port 443 gives text "443" and value 443, while port 0 gives "Auto" and value 0.
        return int(port);
    default:
        return undefined;
    }
}

QHash<int, QByteArray> ComboBoxListModel::roleNames() const
{
    return {{Id, "id"}, {TextRole, "text"}, {ValueRole, "value"}};
}
