/*
 * Builds the folders and the process environment for one client run inside one temporary folder.
 * The constructor makes the runtime folder, environment() layers these folders over the display's
 * environment, and settingsFile and logEntries read what the client left behind.
 */
#include "client_home.h"

#include "program_run.h"
#include "test_environment.h"
#include "test_files.h"
#include "x_display.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

ClientHome::ClientHome()
{
    QDir().mkpath(path(QStringLiteral("run")));
    // Qt refuses a runtime folder that others may enter.
    QFile::setPermissions(path(QStringLiteral("run")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QProcessEnvironment ClientHome::environment(const XDisplay& display) const
{
    QProcessEnvironment environment = display.environment();
    environment.insert(QStringLiteral("VELMORA_PROGRAMDATA"), path(QStringLiteral("ProgramData")));
    // Removed, so the registry root of the test's own environment is not passed on to the client.
    environment.remove(QStringLiteral("VELMORA_REGISTRY_ROOT"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), path(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), path(QStringLiteral("run")));
    environment.insert(QStringLiteral("PATH"), TestEnvironment::winStandInDir() + QLatin1Char(':') + environment.value(QStringLiteral("PATH")));
    // The test's own process id serves as the root of the process check.
    environment.insert(QStringLiteral("VELMORA_WINSTANDIN_PROCESS_ROOT"), QString::number(QCoreApplication::applicationPid()));
    return environment;
}

bool ClientHome::declareMachine(const XDisplay& display) const
{
    return runProgram(TestEnvironment::winStandInDir() + QStringLiteral("/declare-machine"), {}, environment(display)).exitCode == 0;
}

QString ClientHome::settingsFile() const
{
    return path(QStringLiteral("config/VPN/Orvanta.conf"));
}

QStringList ClientHome::logEntries() const
{
    const QDir logs(path(QStringLiteral("data/VPN/Velmora/logs")));
    QStringList entries;
    // Files are read in name order; section drops the first tab-separated field, so
    // "<time>\tinfo\tApplication: Stopped" becomes "info\tApplication: Stopped".
    for (const QString& name : logs.entryList({QStringLiteral("*-app.log")}, QDir::Files, QDir::Name)) {
        const QStringList lines = QString::fromUtf8(fileContents(logs.filePath(name))).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString& line : lines)
            entries.append(line.section(QLatin1Char('\t'), 1));
    }
    return entries;
}
