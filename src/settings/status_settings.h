#pragma once

#include <QObject>
#include <QSettings>

// Whether this client has switched the kill switch and the tunnel DNS on. Survives the process,
// so that the next start can undo what a crashed client left behind.
class StatusSettings : public QObject
{
    Q_OBJECT

public:
    explicit StatusSettings(QObject* parent = nullptr);

    bool dnsActivated() const { return dns; }
    bool killswitchActivated() const { return killswitch; }
    void setDnsActivated(bool value);
    void setKillswitchActivated(bool value);
    // Empties the store; the flags in memory stay.
    void clear();

private:
    void write();

    bool dns = false;
    bool killswitch = false;
    QSettings store;
};
