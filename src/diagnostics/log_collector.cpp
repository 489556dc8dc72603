/*
 * Gathers the program's logs into one zip archive in the private run folder and removes it again
 * later. createArchive first cleans up the previous archive. It then collects the fixed files, the
 * *.log files of the given folders and any extra inputs, removes duplicates, sorts the list and
 * compresses it. The extra inputs are recorded, so cleanup deletes them together with the archive,
 * both on the next createArchive and in the destructor.
 */
#include "log_collector.h"

#include "zip_archive.h"

#include "base/application_paths.h"
#include "base/env.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>

#include <algorithm>

namespace {
// Passed to compress together with maxFileSize, which is 5 * 1024 * 1024 = 5,242,880 bytes.
const int maxFilesPerFolder = 10;
const qint64 maxFileSize = 5 * 1024 * 1024;
} // namespace

LogCollector::LogCollector(QObject* parent)
    : QObject(parent)
    , zip(new ZipArchive(this))
{
    setObjectName(QStringLiteral("LogCollector"));
}

LogCollector::~LogCollector()
{
    cleanup();
}

QString LogCollector::createArchive(const QStringList& logFolders, const QStringList& extraInputs)
{
    // Deletes the previous archive and extra inputs, so at most one archive exists at a time.
    cleanup();
    // The logs name servers, addresses and times: the archive stays in the user's private folder.
    const QString path = ApplicationPaths::runFilesPath()
        + QStringLiteral("/%1_logs_%2.zip").arg(Environment::brandIdentifier(), QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss")));

    QStringList files = fixedFiles();
    for (const QString& folder : logFolders)
        files += logFilesIn(folder);
    for (const QString& extra : extraInputs) {
        if (extra.isEmpty())
            continue;
        files.append(extra);
        // Recorded for deletion: the caller hands these files over to be removed by cleanup.
        extraFiles.append(extra);
    }
    files.removeDuplicates();
    // Sorting gives a fixed order for the archive, whatever the order of the inputs.
    std::sort(files.begin(), files.end());

    // On failure archivePath stays empty, because cleanup cleared it, so an empty return means no
    // archive.
    if (zip->compress(files, path, QString(), maxFilesPerFolder, maxFileSize))
        archivePath = path;
    return archivePath;
}

// The other programs' logs and data: the installer's, the service's, the dns program's.
QStringList LogCollector::fixedFiles() const
{
    QStringList files{QCoreApplication::applicationDirPath() + QStringLiteral("/InstallationLog.txt")};
    const QString shared = ApplicationPaths::dataPath();
    // Without a shared data path, only the installer log is listed.
    if (shared.isEmpty())
        return files;
    files << shared + QStringLiteral("/vpn-service.log") << QDir::fromNativeSeparators(ApplicationPaths::dnsDataFilePath())
          << shared + QStringLiteral("/dns.log") << shared + QStringLiteral("/network-tool.log") << shared + QStringLiteral("/config/log.bin")
          << shared + QStringLiteral("/wireguard-tunnel-service.log") << shared + QStringLiteral("/wireguard-windows-service.log");
    return files;
}

QStringList LogCollector::logFilesIn(const QString& folder) const
{
    QStringList files;
    if (folder.isEmpty())
        return files;
    // Only the *.log files directly inside the folder are taken, without subfolders.
    const QFileInfoList entries = QDir(folder).entryInfoList({QStringLiteral("*.log")}, QDir::Files);
    for (const QFileInfo& entry : entries)
        files.append(QDir::fromNativeSeparators(entry.absoluteFilePath()));
    return files;
}

void LogCollector::cleanup()
{
    for (const QString& file : qAsConst(extraFiles))
        QFile::remove(file);
    extraFiles.clear();
    if (!archivePath.isEmpty())
        QFile::remove(archivePath);
    archivePath.clear();
}
