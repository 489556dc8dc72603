#pragma once

#include "stunnel.h"
#include "vpn_client.h"

#include <QTimer>

// The tunnel client of the OpenVPN transports (UDP, TCP and Stealth).
class OpenVpnClient : public VpnClient
{
    Q_OBJECT

public:
    explicit OpenVpnClient(QObject* parent = nullptr);
    ~OpenVpnClient() override;

    bool connectToServer() override;
    bool disconnectFromServer() override;
    QString executablePath() const override;
    QString configTemplatePath() const override;
    QStringList transitionLines() const override;
    void processConfigText(QString& text) override;

    // A management command argument in double quotes, backslashes and quotes escaped.
    static QString quotedArgument(const QString& argument);
    // Recognised parts of management lines.
    // The tunnel address of an ASSIGN_IP state line; empty (with a warning) when there is none.
    static QString assignedAddressOf(const QString& line);
    // The DNS servers of a PUSH_REPLY line: IPv4 and IPv6, each empty when not pushed.
    static QPair<QString, QString> pushedDnsOf(const QString& line);
    // Received and sent bytes of a ">BYTECOUNT:" line; false when the line has none.
    static bool byteCountOf(const QString& line, ByteCount& count);

protected slots:
    void onOpenVpnProcessFinished(int exitCode);
    void onOpenVpnProcessStarted();
    void onReadyReadDataFromManagementInterface();
    void onStunnelStarted(bool success);
    void openVpnStateSigTermHandlerTimerEvent();
    void onManagementError(QAbstractSocket::SocketError error);

protected:
    // One whole management line, simplified (tests/fuzz feeds lines here without a socket).
    void processManagementLine(const QString& line);

private:
    void startOpenVpn();
    void fail(const QString& text);
    void send(const QByteArray& command, const QString& logText);
    void failAuthentication();
    void handlePushReply(const QString& line);
    bool handleAssignedAddress(const QString& line);

    const QString exitingStateText = QStringLiteral("EXITING,SIGTERM");
    const QString managementLogPrefix = QStringLiteral("Management: ");
    QString assignedIp;
    // The wait for the program's end once it is stopping (or lost its management connection,
    // which makes OpenVPN quit); at its end the program is taken as ended.
    QTimer sigTermTimer;
    Stunnel* stunnel;
};
