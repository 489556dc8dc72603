// One WireGuard tunnel: a wireguard-go interface set up with wg and ip, reported to the client's
// management connection as ">STATE:..." and ">BYTECOUNT:..." lines.
#pragma once

#include "ring_log.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QTcpSocket>
#include <QTimer>

class Tunnel : public QObject
{
    Q_OBJECT

public:
    Tunnel(const QString& configPath, quint16 managementPort, QObject* parent = nullptr);

    // Everything up to the management connection; false when even that failed.
    bool connectManagement();
    // Starts the interface; the outcome arrives on the management connection.
    void start();
    // SIGTERM and friends: report, take down, exit 0.
    void stop();

    static QString byteText(quint64 bytes);
    static QString interfaceName(qint64 pid);
    // The system tool's full path, also when PATH lacks the sbin folders.
    static QString tool(const QString& name);
    static constexpr const char* execChildOption = "--exec-child";

private:
    struct Config {
        QString privateKey, addresses, dns, publicKey, allowedIps, endpoint;
    };

    bool readConfig(Config* config, QString* error) const;
    bool setUp(const Config& config, QString* error);
    bool startWireguardGo(QString* error);
    static QHostAddress endpointAddress(const QString& endpoint);
    // Adds a host route for the server along its present way; the route's arguments, or none.
    QStringList keepOutOfTunnel(const QHostAddress& endpoint);
    // The real service puts the configuration's DNS servers on the tunnel's adapter: here that
    // adapter is in the registry stand-in while the tunnel is up, and the testbed's resolver follows.
    void declareAdapter(const Config& config);
    void removeAdapter();
    void pollHandshake();
    void reportTransfer();
    void fail(const QString& message);
    void finish(int exitCode, const QByteArray& stateLine);
    void send(const QByteArray& line);

    QString configPath_;
    QString pidPath_;
    quint16 port_;
    QString interface_;
    bool interfaceMade_ = false;
    QStringList endpointRoute_;
    QString adapterGuid_;
    bool finishing_ = false;
    QTcpSocket management_;
    QProcess wireguardGo_;
    QString wireguardGoOutput_;
    QString startError_;
    QTimer handshakeTimer_;
    QTimer transferTimer_;
    QElapsedTimer handshakeClock_;
    RingLog log_;
};
