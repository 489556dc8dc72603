#pragma once

#include <QObject>

// How the client shows itself at start.
class StartMinimized
{
    Q_GADGET

public:
    enum Value { Disabled = 0, InSystemTray = 1, ToTaskBar = 2 };
    Q_ENUM(Value)
};
