/*
 * Wraps one QProcess owned as a child: its errors are logged through errorText, and its end is
 * reported as processFinished, true only for exit code 0 after a normal exit. execute is a
 * separate, blocking path that runs a program through Utils::programOutput.
 */
#include "child_process.h"

#include "utils.h"

#include <QDebug>

ChildProcess::ChildProcess(QObject* parent)
    : QObject(parent)
    , process(new QProcess(this))
{
    setObjectName(QStringLiteral("ChildProcess"));
    connect(process, &QProcess::errorOccurred, this, &ChildProcess::onErrorOccurred);
    connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this, &ChildProcess::onFinished);
}

ChildProcess::~ChildProcess()
{
    if (process->state() != QProcess::NotRunning)
        process->waitForFinished(10000);
}

void ChildProcess::start(const QString& program, const QStringList& arguments)
{
    if (process->state() != QProcess::NotRunning) {
        process->kill();
        // Waits with QProcess's default limit so the old run is gone before the same object starts
        // again.
        process->waitForFinished();
    }
    process->start(program, arguments, QIODevice::ReadWrite);
}

QStringList ChildProcess::execute(const QString& program, const QStringList& arguments, bool readOutput)
{
    const QByteArray output = Utils::programOutput(program, arguments);
    if (!readOutput)
        return QStringList();
    // Decoded in the local 8-bit encoding; a final line break leaves an empty last item.
    return QString::fromLocal8Bit(output).split(QLatin1Char('\n'));
}

QString ChildProcess::errorText(QProcess::ProcessError error)
{
    switch (error) {
    case QProcess::FailedToStart:
        return QStringLiteral("failed to start");
    case QProcess::Crashed:
        return QStringLiteral("crashed");
    case QProcess::Timedout:
        return QStringLiteral("timed out");
    case QProcess::ReadError:
        return QStringLiteral("read error");
    case QProcess::WriteError:
        return QStringLiteral("write error");
    case QProcess::UnknownError:
        return QStringLiteral("unknown error");
    }
    // Reached only for a value outside the enumeration.
    return QString();
}

void ChildProcess::onErrorOccurred(QProcess::ProcessError error)
{
    qWarning().noquote() << objectName() + QStringLiteral(": Error occured: ") + errorText(error);
}

void ChildProcess::onFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    // A crash gives false here; a program that fails to start reports only through errorOccurred.
    emit processFinished(exitCode == 0 && exitStatus == QProcess::NormalExit);
}
