#pragma once

#include <QString>

#include <functional>

// Where a program's log goes. Each program picks its own when it starts.
struct LogTarget
{
    std::function<QString()> baseFolder;
    QString folderName;
    // A new time-stamped "<time>-app.log" per run, or one "<program>.log" appended to.
    bool timeStampedFile = true;
    bool echoToStandardOutput = false;

    // The windowed client: "logs" in the per-user data folder, a new file per start.
    static LogTarget client();
    // The dns program: "dns.log" in the shared ProgramData folder, echoed to standard output.
    static LogTarget dnsProgram();
};
