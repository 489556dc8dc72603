#pragma once

#include <QObject>
#include <QString>
#include <QSystemTrayIcon>

// Checks at start-up that the client can run here: a system tray and the installed files.
class Installation : public QObject
{
    Q_OBJECT

public:
    // An empty folder means the application's folder.
    explicit Installation(QObject* parent = nullptr,
                          bool trayAvailable = QSystemTrayIcon::isSystemTrayAvailable(),
                          const QString& folder = QString());

    bool isValid() const { return errorString().isEmpty(); }
    QString errorString() const { return error; }

    // The installer's maintenance program in the folder (default: the application's), native separators.
    static QString maintenanceToolPath(const QString& folder = QString());

private:
    QString error;
};
