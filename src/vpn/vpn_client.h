#pragma once

#include "tcp_server.h"
#include "vpn_connection_settings.h"

#include "base/connection_state.h"
#include "service/service_process.h"
#include "service/vpn_process.h"

#include <QObject>
#include <QScopedPointer>
#include <QTemporaryFile>
#include <QTimer>

// What the tunnel clients share: state reporting, the management server the tunnel program
// connects back to, the temporary configuration, the watchdog on waiting lines.
class VpnClient : public QObject
{
    Q_OBJECT

public:
    VpnClient(const QString& processName, quint16 requestedManagementPort, QObject* parent);

    virtual bool connectToServer() = 0;
    virtual bool disconnectFromServer() = 0;
    virtual void setConnectionSettings(const VpnConnectionSettings& value);
    virtual bool killSwitchSupported() const { return true; }
    virtual QString configFilePath() const;
    virtual QString executablePath() const = 0;
    virtual QString configTemplatePath() const = 0;
    virtual QStringList transitionLines() const = 0;
    virtual bool sendTerminateSignal();
    virtual bool prepareConfigFile();
    virtual void killProcess();
    virtual void processConfigText(QString& text);

    ConnectionState::Id state() const { return connectionState; }
    // How long an attempt may take from the start to the tunnel being up; then it ends in Error.
    void setAttemptDeadline(int milliseconds) { attemptDeadline.setInterval(milliseconds); }
    // How long a stopped program may take to report its end before it is taken as ended.
    void setStopDeadline(int milliseconds) { stopDeadlineMs = milliseconds; }
    VpnConnectionSettings connectionSettings() const { return settings; }
    QString managementHost() const { return managementHostName; }
    quint16 managementPort() const { return listeningPort; }
    // The server turned the user's name or password down: only the account can mend it.
    bool credentialsRejected() const { return credentialsTurnedDown; }

    // Lines each followed by CR LF, in place of "<ADDITIONAL_DATA>".
    static void insertAdditionalData(const QStringList& lines, QString& text);
    // A host name or an IP address, nothing that could carry more into a configuration or command.
    static bool isUsableServerAddress(const QString& address);

signals:
    void connectionStateChanged(ConnectionState::Id connectionStateId, const QString& additionalData, bool critical, const QString& errorDescription);
    void byteCountChanged(quint64 receive, quint64 send);
    void assignedInternalIp(const QString& ip);
    void dnsServerAddressesPushed(const DnsSettings& m_dnsVpnSettingsIpv4, const DnsSettings& m_dnsVpnSettingsIpv6);

protected slots:
    void onTransitionLineTimerTimeout();
    void onAttemptDeadline();
    // The service refused the tunnel program or could not run it: the attempt ends here.
    void onProgramNotStarted(int error);

protected:
    void setState(ConnectionState::Id id, const QString& text, bool critical);
    bool startCommunicationServer();
    void stopTransitionLineTimer();
    // From here on the attempt has its deadline; any state but Connecting ends it.
    void startAttemptDeadline() { attemptDeadline.start(); }
    bool checkTransitionLine(const QString& line);
    void updateByteCount(const ByteCount& value);
    void runNetworkTool();
    QString vpnLogFilePath() const;
    // After the tunnel program ended: Disconnected with the last error, then Reconnecting when allowed.
    void reportProgramEnd(int exitCode);

    QString processName;
    QString lastError;
    TcpServer tcpServer;
    VpnProcess vpnProcess;
    bool destroying = false;
    bool stopRequested = false;
    bool credentialsTurnedDown = false;
    VpnConnectionSettings settings;
    ByteCount byteCount;
    QScopedPointer<QTemporaryFile> configFile;
    quint16 requestedManagementPort;
    QTimer transitionLineTimer;
    QTimer attemptDeadline;
    int stopDeadlineMs = 10000;
    ConnectionState::Id connectionState = ConnectionState::Disconnected;
    QString managementHostName = QStringLiteral("127.0.0.1");
    quint16 listeningPort = 0;
    ServiceProcess* networkToolProcess;
};

