#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QProcess>
#include <QString>

class QWebSocket;
class QWebSocketServer;

// Takes the client's commands on a loopback WebSocket and runs the programs of the
// application folder for it, reporting their start, output and end to every client.
class VpnService : public QObject
{
    Q_OBJECT

public:
    // The argument vpn-service is started with to run a program with SIGPIPE ignored.

    explicit VpnService(const QString& applicationFolder, QObject* parent = nullptr);
    // Running programs are left alone: they outlive the service.
    ~VpnService() override;

    bool listen(quint16 port);

private:
    struct Program
    {
        QString name;
        qint64 pid = 0;
        QByteArray partialLine;
    };

    void onNewConnection();
    void onCommand(const QString& command);
    // With VELMORA_SERVICE_JOURNAL set, every command received is appended to that file, so that
    // tests see what reached the service and in which order.
    void appendToJournal(const QString& command);
    void start(const QString& commandLine);
    void launch(const QString& path, const QStringList& arguments, const QString& name);
    // A test hook: VELMORA_SERVICE_SKIP names a file of lines "<program> [leading arguments]";
    // a matching start runs /bin/true under the program's name instead.
    bool isSkipped(const QString& name, const QStringList& arguments) const;
    void signalProgram(const QString& name, bool kill);
    void relayOutput(QProcess* process, bool flush);
    void refuse(const QString& name, int code, const QString& reason);
    void send(const QString& event);
    QList<QProcess*> processesNamed(const QString& name) const;

    QString applicationFolder;
    QWebSocketServer* server;
    QList<QWebSocket*> clients;
    // Not owned by anyone: deleting a running QProcess would kill its program.
    QHash<QProcess*, Program> running;
};
