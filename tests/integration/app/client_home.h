#pragma once

#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

class XDisplay;

// Everything one client run keeps, in temporary folders: the ProgramData stand-in with the
// machine's registry, the user's settings, data (logs) and runtime folders.
class ClientHome
{
public:
    ClientHome();

    bool isValid() const { return dir.isValid(); }
    // The client on that display, pointed at these folders; the Windows command stand-ins first on
    // PATH; the process check sees only this test's own descendants.
    QProcessEnvironment environment(const XDisplay& display) const;
    // Declares a typical Windows computer in the registry stand-in.
    bool declareMachine(const XDisplay& display) const;
    // Where the user's settings go (native format, organisation "VPN", application "Orvanta").
    QString settingsFile() const;
    // The client's log lines as "<level>\t<text>", without their time.
    QStringList logEntries() const;

private:
    QString path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
};
