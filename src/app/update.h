#pragma once

#include <QObject>
#include <QString>

class QProcess;

// Asks the installer's maintenance program for a newer version and starts it as updater.
class Update : public QObject
{
    Q_OBJECT

public:
    // An empty path means the maintenance program beside the application.
    explicit Update(QObject* parent = nullptr, const QString& maintenanceToolPath = QString());

    void checkForUpdates();
    void startUpdater();

    void setUpdaterAllowed(bool allowed);
    bool updaterAllowed() const { return allowUpdater; }
    // How long a check may run before its process is killed.
    void setCheckKillDelay(int milliseconds) { killDelayMs = milliseconds; }

    // The offered version from the output of "--checkupdates"; empty when there is none.
    static QString newVersionFromOutput(const QString& output);

signals:
    void newVersionIsAvailable(const QString& newVersion);
    void appUpdated();

public slots:
    void checkForUpdatesProcessFinished();

private:
    QString toolPath;
    QProcess* checkProcess = nullptr;
    bool allowUpdater = true;
    int killDelayMs = 20000;
};
