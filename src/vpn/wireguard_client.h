#pragma once

#include "vpn_client.h"
#include "wireguard_logger.h"

#include <QTimer>

#include "api/wireguard_account.h"

// The tunnel client of the WireGuard transport: writes the tunnel's configuration and lets the
// WireGuard service program run it; follows it over the management connection.
class WireGuardClient : public VpnClient
{
    Q_OBJECT

public:
    explicit WireGuardClient(QObject* parent = nullptr);
    ~WireGuardClient() override;

    bool connectToServer() override;
    bool disconnectFromServer() override;
    QString configFilePath() const override { return configPath; }
    QString executablePath() const override;
    QString configTemplatePath() const override;
    QStringList transitionLines() const override { return {}; }
    bool sendTerminateSignal() override;
    bool prepareConfigFile() override;

    // The configuration for these credentials; empty when one of them is missing.
    static QString configText(const WireGuardKeys& keys, const QString& serverAddress, const DnsSettings& dns);
    // Where the configuration goes: the base name, or base + counter when an old file stays; empty when none is free.
    static QString chooseConfigFilePath(const QString& folder);
    // "1.50 KiB" and the like to bytes; 0 (with a log line) for anything else.
    static quint64 parseSize(const QString& text);
    // The configuration of a tunnel an earlier run left (a crashed client's tunnel stays up, as
    // the service keeps it); empty when there is none. A run that ended removes its file.
    static QString leftoverConfigPath();
    // The service command that stops the tunnel of a configuration.
    static QStringList removalCommand(const QString& configPath);

protected slots:
    void onReadyReadDataFromManagementInterface();
    void onSocketError(QAbstractSocket::SocketError socketError);
    void onWireGuardLoggerLineReaded(const QString& line);
    void onWireGuardProcessFinished(int exitCode);
    void onWireGuardProcessStarted();

protected:
    // One whole management line, simplified (tests/fuzz feeds lines here without a socket);
    // false when the rest of the lines have to wait.
    bool processManagementLine(const QString& line);

private:
    void stop(bool running);
    void onProgramEndOverdue();
    // The tunnel's own run, once a tunnel left over by an earlier run is gone.
    void addTunnel();
    void removeConfigFile();
    void onRemovalFinished();
    static QString configFolder();
    static QString configBaseName();

    QString configPath;
    // "--remove" runs, apart from the tunnel's own "--add" run in vpnProcess, so that each run's
    // end is known by its pid and no process list has to be asked.
    ServiceProcess removeProcess;
    // A leftover tunnel is being removed; the tunnel is added when that run has ended.
    bool addAfterRemoval = false;
    // A management connection lost without a stop waits this long for the program's end, which
    // tells a crash (and a reconnection) from a plain close.
    QTimer programEndTimer;
    QString logFilePath;
    WireGuardLogger logger;
};
