#pragma once

#include "service_process.h"

#include <QObject>

// Drives the kill-switch program, which blocks all traffic outside the tunnel.
class KillSwitch : public QObject
{
    Q_OBJECT

public:
    explicit KillSwitch(QObject* parent = nullptr);

    // False when the address is refused and nothing was started.
    bool enable(const QString& vpnInternalIp, const QString& vpnPublicIp, bool allowLocalDevices);
    void disable();
    bool isEnabled() const { return enabled; }

signals:
    void killSwitchFinished(bool ok);
    void stateChanged(bool enabled);

private slots:
    void onKillSwitchProcessFinished(int exitCode);
    void onKillSwitchProcessStarted();

private:
    static QString programPath();

    ServiceProcess process;
    bool enabled = false;
};
