#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

struct ProgramRun
{
    int exitCode = -1;
    QString output;
    QString errors;
};

// Runs a program to its end (60 s at most); a timeout or crash gives the default record.
ProgramRun runProgram(const QString& program, const QStringList& arguments,
                      const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
