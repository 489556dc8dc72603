#pragma once

#include <QObject>
#include <QStringList>

class ZipArchive;

// Gathers the logs of all programs, plus files the caller made for the report, into one zip in
// the temporary folder. Owns what it gathered: the archive and the extra files go with it.
class LogCollector : public QObject
{
    Q_OBJECT

public:
    explicit LogCollector(QObject* parent = nullptr);
    ~LogCollector() override;

    // The archive's path; empty when no archive could be made.
    QString createArchive(const QStringList& logFolders, const QStringList& extraInputs);
    // Absolute, "/"-separated paths of the "*.log" files directly in the folder.
    QStringList logFilesIn(const QString& folder) const;

    QString archive() const { return archivePath; }
    QStringList extras() const { return extraFiles; }

public slots:
    // Deletes the archive and the extra files.
    void cleanup();

private:
    QStringList fixedFiles() const;

    ZipArchive* zip = nullptr;
    QString archivePath;
    QStringList extraFiles;
};
