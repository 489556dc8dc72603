#pragma once

#include <QObject>
#include <QProcess>

// The TLS tunnel of the Stealth transport: OpenVPN's TCP connection to 127.0.0.1:1194 travels
// inside TLS to port 443 of the server.
class Stunnel : public QObject
{
    Q_OBJECT

public:
    explicit Stunnel(QObject* parent = nullptr);
    ~Stunnel() override;

    bool start(const QString& host);
    void stop();
    bool isRunning() const { return process.state() != QProcess::NotRunning; }

    static QString executablePath();
    static QString configFilePath();
    // The configuration for a server, from the built-in template.
    static QString configText(const QString& templateText, const QString& host);

signals:
    void finished();
    // True once stunnel is ready; false when it could not start or ended before that.
    void started(bool success);

protected slots:
    void onReadyRead();
    void onFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void onErrorOccurred(QProcess::ProcessError error);

private:
    bool writeConfig(const QString& host);
    void removeConfig();

    QProcess process;
    bool reportedReady = false;
    bool stopping = false;
};
