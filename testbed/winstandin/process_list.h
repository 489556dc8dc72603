#pragma once

#include <QList>
#include <QString>

// The running processes with the file names of their programs, as Windows lists them.
namespace ProcessList {

struct Process
{
    qint64 id = 0;
    QString programName; // "sleep", not the path
};

QList<Process> running();

} // namespace ProcessList
