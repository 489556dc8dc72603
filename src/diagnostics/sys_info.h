#pragma once

#include <QObject>
#include <QString>

// Facts about the running system for the pages ("sysInfo") and bug reports.
class SysInfo : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE QString appName() const;
    Q_INVOKABLE QString appVersion() const;
    // The Qt the client runs on, for the licences page.
    Q_INVOKABLE QString qtVersion() const;
    Q_INVOKABLE QString osName() const;
    Q_INVOKABLE QString processorInfo() const;
    Q_INVOKABLE QString userLanguage() const;
    Q_INVOKABLE bool desktopSessionUbuntu() const;
    Q_INVOKABLE bool runningOnLinux() const;
    Q_INVOKABLE bool runningOnMacOS() const;
    Q_INVOKABLE bool runningOnWindows() const;
};

QString detailedOsName();
// The naming rule behind detailedOsName(): Windows 11 starts at build 22000.
QString detailedOsNameFor(int buildNumber, const QString& displayVersion, const QString& productName);
QString cpuArchitecture();
// The version element of "components.xml" in the application folder; empty when unknown.
QString applicationVersionFrom(const QString& componentsFile);
