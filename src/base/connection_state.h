#pragma once

#include <QObject>
#include <QString>

// The states of the tunnel, as every part of the client reports and shows them.
class ConnectionState : public QObject
{
    Q_OBJECT

public:
    enum Id {
        Disconnected = 0,
        Preparing = 1,
        Connecting = 2,
        Connected = 3,
        Disconnecting = 4,
        Reconnecting = 5,
        Error = 6,
        Unknown = 7,
    };
    Q_ENUM(Id)

    using QObject::QObject;
};

// Translated display text; anything outside 0-6 is "Unknown".
QString connectionStateText(ConnectionState::Id id);
// Untranslated name for log lines, optionally in single quotes.
QString connectionStateName(ConnectionState::Id id, bool quoted);
