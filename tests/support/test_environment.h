#pragma once

#include <QString>
#include <QTemporaryDir>

// A private ProgramData folder and registry stand-in for one test program, and the
// Windows command stand-ins first on PATH. Set up before the code under test runs.
class TestEnvironment
{
public:
    TestEnvironment();

    QString root() const { return dir.path(); }
    QString programData() const { return dir.path() + QStringLiteral("/ProgramData"); }
    QString registryRoot() const { return programData() + QStringLiteral("/registry"); }
    // Empties the registry stand-in.
    void clearRegistry() const;

    static QString winStandInDir();

private:
    QTemporaryDir dir;
};
