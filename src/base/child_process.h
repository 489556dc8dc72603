#pragma once

#include <QObject>
#include <QProcess>
#include <QStringList>

// A local program run without privileges (system query tools, netsh, ipconfig).
class ChildProcess : public QObject
{
    Q_OBJECT

public:
    explicit ChildProcess(QObject* parent = nullptr);
    // Waits (10 s at most) for a running program before it goes.
    ~ChildProcess() override;

    // Kills a run that is still going, then starts the program.
    void start(const QString& program, const QStringList& arguments);
    QProcess::ProcessState state() const { return process->state(); }

    // Runs the program to its end (30 s at most); its standard output split at "\n" when readOutput.
    static QStringList execute(const QString& program, const QStringList& arguments, bool readOutput);
    static QString errorText(QProcess::ProcessError error);

signals:
    void processFinished(bool success);

private slots:
    void onErrorOccurred(QProcess::ProcessError error);
    void onFinished(int exitCode, QProcess::ExitStatus exitStatus);

private:
    QProcess* process;
};
