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

    QString configPath;
    // A management connection lost without a stop waits this long for the program's end, which
    // tells a crash (and a reconnection) from a plain close.
    QTimer programEndTimer;
    QString logFilePath;
    WireGuardLogger logger;
};
