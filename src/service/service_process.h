#pragma once

#include <QObject>
#include <QStringList>

// One named program that the privileged service runs for the client.
class ServiceProcess : public QObject
{
    Q_OBJECT

public:
    // Reported through error() when a command line cannot be sent safely.
    static constexpr int invalidCommandLine = 87;
    // Reported through error() for a run whose end the lost service can no longer report.
    static constexpr int serviceLost = -1;

    ServiceProcess(const QString& name, QObject* parent = nullptr);

    // The program file's full path, then its arguments.
    void start(const QStringList& commandLine);
    void kill();
    int state() const { return processState; }
    qint64 pid() const { return runPid; }
    QString name() const { return programName; }
    // A run started while another is in progress waits for its end, in order: for programs whose
    // runs must not overlap, such as the dns program rewriting the same adapters.
    void setOneRunAtATime(bool on) { oneRunAtATime = on; }

    virtual void startCommand(const QString& command);
    virtual void stopCommand(const QString& command);

signals:
    void error(int error);
    void finished(int state);
    void started();

public slots:
    void onProcessOutput(const QString& output);

protected:
    QString programName;
    // 0 no run, 1 start sent, 2 running as runPid.
    int processState = 0;
    qint64 runPid = 0;

private:
    void startNextWaiting();
    void onServiceLost();

    bool oneRunAtATime = false;
    QList<QStringList> waiting;
};
