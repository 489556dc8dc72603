#pragma once

#include <QObject>
#include <QString>
#include <QVector>

struct VpnInterface
{
    QString name;
    int index = 0;
};

// The network interfaces "route print" lists, optionally only the OpenVPN TAP adapters.
class VpnInterfaceInfo : public QObject
{
    Q_OBJECT

public:
    explicit VpnInterfaceInfo(QObject* parent = nullptr);

    // Replaces the list with the interfaces found now.
    void update(bool openVpnOnly);
    void report() const;

    bool isEmpty() const { return interfaceList.isEmpty(); }
    QVector<VpnInterface> interfaces() const { return interfaceList; }

    // One line of the interface list; false when it names no wanted interface.
    static bool parseLine(const QString& line, bool openVpnOnly, VpnInterface* out);

private:
    QVector<VpnInterface> interfaceList;
    bool openVpnOnly = false;
};
