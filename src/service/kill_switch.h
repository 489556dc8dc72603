#pragma once

#include "service_process.h"

#include <QList>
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
    // Protection asked for and not known to have failed; after a failed run, what the firewall
    // held before it.
    bool isEnabled() const { return enabled; }
    // What the firewall holds as a crashed session left it, before any run of ours.
    void assumeBlocking() { enabled = blocking = true; }
    // A run has not reported its end yet.
    bool isBusy() const { return !pendingRuns.isEmpty(); }

signals:
    // A run ended: the firewall is now on (enabling) or off, as the program reports.
    void applied(bool enabling);
    // A run failed or could not start; what the firewall holds is what it held before.
    void failed(bool enabling);
    void stateChanged(bool enabled);

private slots:
    void onKillSwitchProcessFinished(int exitCode);
    void onKillSwitchProcessError(int error);

private:
    static QString programPath();
    void start(bool enabling, const QStringList& commandLine);
    void reportFailure(bool enabling, const QString& text);

    ServiceProcess process;
    bool enabled = false;
    // What the firewall holds after the last run that succeeded.
    bool blocking = false;
    // What each run sent and not yet ended does, in order: runs follow one another.
    QList<bool> pendingRuns;
};
