#pragma once

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QStringList>

class QTcpSocket;
class QWebSocket;
class QWebSocketServer;

// The privileged service as the lifecycle test meets it, on the service's port. The protection
// programs really act: the kill switch on a firewall flag, the dns program (its own code, run
// here) on the registry stand-in's adapters. The tunnel program is played over the client's real
// management connection. Programs outlive a lost channel, as they outlive the real service; a
// service that comes back knows nothing of runs started before. Faults are set before the step
// that meets them.
class LifecycleService : public QObject
{
    Q_OBJECT

public:
    enum class TunnelStart {
        Normal,
        Refused,       // the service cannot start it ("started:" with a code)
        CrashBeforeUp, // it dies after the greeting
        Silent,        // it runs and never speaks
    };

    explicit LifecycleService(QObject* parent = nullptr);
    ~LifecycleService() override;

    bool listen();
    // The channel drops; the service listens again after the time given.
    void loseChannel(int downMs);
    // The tunnel programs die as a crash ends them.
    void crashTunnels();
    // The end of a run that ended before is reported once more.
    void replayOldEnd();

    bool firewallOn() const { return firewall; }
    int commands() const { return commandsHandled; }
    int aliveTunnels() const { return tunnels.size(); }
    int upTunnels() const;
    // The socket at peerPort is the management connection of the tunnel run as pid: what the
    // client's check of its peer finds out from the system for a real program.
    bool holdsManagementSocket(qint64 pid, quint16 peerPort) const;
    // Nothing delayed is still to happen and the service listens.
    bool idle() const { return delayedWork == 0 && listening; }
    // Idle, and a client is connected.
    bool quiet() const { return idle() && !clients.isEmpty(); }

    TunnelStart nextStart = TunnelStart::Normal;
    // The protection programs take this long; the next runs given fail (exit code 1, nothing changed).
    int protectionDelayMs = 0;
    int killSwitchFailures = 0;
    int dnsFailures = 0;
    // What happened, for a failing sequence's report.
    QStringList journal;

private:
    struct Tunnel {
        QPointer<QTcpSocket> management;
        QByteArray pending;
        bool up = false;
        int generation = 0;
    };

    void onCommand(QWebSocket* client, const QString& command);
    void startProgram(const QStringList& tokens);
    void runProtection(const QString& name, const QStringList& arguments);
    void startTunnel(const QStringList& arguments);
    void onManagementLine(qint64 pid, const QByteArray& line);
    void endTunnel(qint64 pid, int code);
    void later(int ms, const std::function<void()>& work);
    // Reported to the channel the run was started on; lost with it.
    void report(int generation, const QString& event);
    void say(qint64 pid, const QByteArray& line);

    QWebSocketServer* server = nullptr;
    QList<QWebSocket*> clients;
    int generation = 0;
    qint64 nextPid = 5000;
    QMap<qint64, Tunnel> tunnels;
    QList<qint64> endedTunnels;
    int delayedWork = 0;
    int commandsHandled = 0;
    bool listening = false;
    bool firewall = false;
};
