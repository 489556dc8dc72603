#pragma once

#include <QObject>
#include <QStringList>

// Packs files and folder trees into one flat zip, for bug reports.
class ZipArchive : public QObject
{
    Q_OBJECT

public:
    explicit ZipArchive(QObject* parent = nullptr);

    // Folders contribute their newest files, at most maxFilesPerFolder per folder (no limit when
    // not positive) and none larger than maxFileSize. Entries carry no folder. False when
    // nothing could be packed or the zip could not be written.
    bool compress(const QStringList& inputs, const QString& zipPath, const QString& comment, int maxFilesPerFolder, qint64 maxFileSize);

    QString zipPath() const { return zipFilePath; }

private:
    void collectFolder(const QString& folder, QStringList& files, int maxFilesPerFolder, qint64 maxFileSize) const;
    void warn(const QString& text) const;

    QString zipFilePath;
};
