/*
 * Decides at start whether the client can run. Without a system tray, or without the maintenance
 * tool in the folder, the constructor stores a translated error and isValid turns false.
 */
#include "installation.h"

#include "base/utils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

Installation::Installation(QObject* parent, bool trayAvailable, const QString& folder)
    : QObject(parent)
{
    setObjectName(QStringLiteral("Installation"));
    // The tray check comes first, so its error wins over a missing file.
    if (!trayAvailable) {
        error = tr("Couldn't detect any system tray on this system.");
        return;
    }
    const QStringList requiredFiles = {maintenanceToolPath(folder)};
    for (const QString& file : requiredFiles) {
        if (!QFile::exists(file)) {
            error = tr("Your installation is corrupted.");
            return;
        }
    }
}

QString Installation::maintenanceToolPath(const QString& folder)
{
    const QString base = folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
    return QDir::toNativeSeparators(
        QStringLiteral("%1/%2").arg(base, Utils::executableName(QStringLiteral("maintenancetool"), false)));
}
