#pragma once

#include <QString>

// A "started:" or "finished:" report of the service about one of its programs.
struct ServiceEvent
{
    enum Kind { None, Started, Finished };

    Kind kind = None;
    // The run's process id; 0 for a start that failed or a report without one.
    qint64 pid = 0;
    unsigned code = 0;
    QString name;

    static ServiceEvent parse(const QString& message);
};
