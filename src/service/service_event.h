#pragma once

#include <QString>

// A "started:" or "finished:" report of the service about one of its programs.
struct ServiceEvent
{
    enum Kind { None, Started, Finished };

    Kind kind = None;
    unsigned code = 0;
    QString name;

    static ServiceEvent parse(const QString& message);
};
