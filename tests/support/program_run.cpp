/*
 * Runs a program to its end with the given environment and collects its exit code and both output
 * streams, decoded in the local 8-bit encoding.
 */
#include "program_run.h"

#include <QProcess>

ProgramRun runProgram(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    ProgramRun result;
    // A program that hangs past 60 s, crashes or never starts is killed, and the default record
    // comes back: exit code -1 with empty texts.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.exitCode = process.exitCode();
    result.output = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.errors = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}
