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
    QString programData() const { return sharedProgramData.isEmpty() ? dir.path() + QStringLiteral("/ProgramData") : sharedProgramData; }
    QString registryRoot() const { return programData() + QStringLiteral("/registry"); }
    // Uses the ProgramData folder (and its registry) that the test program was started with, the one
    // of the testbed's service and what it runs, instead of the private one. False without one.
    bool shareInheritedProgramData();
    // Empties the registry stand-in.
    void clearRegistry() const;

    static QString winStandInDir();

private:
    QTemporaryDir dir;
    QString inheritedProgramData;
    QString sharedProgramData;
};
