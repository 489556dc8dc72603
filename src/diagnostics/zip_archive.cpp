/*
 * Packs files into a flat zip with QuaZip. compress first turns the inputs into a list of absolute
 * file paths, walking folders through collectFolder. It then streams each file, in 64 KiB chunks,
 * into a deflated entry named by the bare file name. A named file over maxFileSize keeps only its
 * last maxFileSize bytes, behind a note line. A failure on one file is logged and the file is
 * skipped; only an empty list, or a zip that cannot be created or closed, makes the call fail.
 */
#include "zip_archive.h"

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace {
const qint64 copyChunkSize = 64 * 1024;
} // namespace

ZipArchive::ZipArchive(QObject* parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("ZipArchive"));
}

void ZipArchive::warn(const QString& text) const
{
    qWarning().noquote() << objectName() + QStringLiteral(": ") + text;
}

bool ZipArchive::compress(const QStringList& inputs, const QString& zipPath, const QString& comment, int maxFilesPerFolder, qint64 maxFileSize)
{
    // The path is recorded even when the call fails, so zipPath reports the last target requested.
    zipFilePath = zipPath;

    QStringList files;
    // Named files larger than the limit give their newest part; in folders they are left out.
    QSet<QString> tailed;
    for (const QString& input : inputs) {
        const QFileInfo info(QDir::fromNativeSeparators(input));
        if (!info.exists()) {
            warn(QStringLiteral("File doesn't exist, skipping: '%1'").arg(input));
            continue;
        }
        if (info.isDir())
            collectFolder(info.absoluteFilePath(), files, maxFilesPerFolder, maxFileSize);
        else {
            files.append(info.absoluteFilePath());
            // Tailing applies only when a limit is set: with maxFileSize at 0 or below, named
            // files are kept whole.
            if (maxFileSize > 0 && info.size() > maxFileSize)
                tailed.insert(info.absoluteFilePath());
        }
    }
    if (files.isEmpty()) {
        warn(QStringLiteral("Input list is empty"));
        return false;
    }

    QuaZip zip(zipPath);
    zip.setFileNameCodec("UTF-8");
    if (!zip.open(QuaZip::mdCreate)) {
        warn(QStringLiteral("Zip error: %1").arg(zip.getZipError()));
        return false;
    }

    QByteArray buffer(int(copyChunkSize), Qt::Uninitialized);
    for (const QString& path : qAsConst(files)) {
        // Entries take only the file name and drop the folder.
        const QString name = QFileInfo(path).fileName();
        QFile input(path);
        // An unreadable file is left out rather than stored empty.
        if (!input.open(QIODevice::ReadOnly)) {
            warn(QStringLiteral("Can't open input file '%1': %2, skipping").arg(path, input.errorString()));
            continue;
        }
        QuaZipFile output(&zip);
        if (!output.open(QIODevice::WriteOnly, QuaZipNewInfo(name, path), nullptr, 0, Z_DEFLATED, Z_DEFAULT_COMPRESSION)) {
            warn(QStringLiteral("Can't open output file '%1', zip error: %2").arg(name).arg(output.getZipError()));
            continue;
        }
        bool copied = true;
        if (tailed.contains(path)) {
            // Example: a 1,000,000-byte file with maxFileSize 200,000 skips 800,000 bytes, writes
            // "[800000 older bytes left out]", and then copies the last 200,000 bytes.
            const qint64 skipped = input.size() - maxFileSize;
            const QByteArray note = QStringLiteral("[%1 older bytes left out]\n").arg(skipped).toUtf8();
            copied = output.write(note) == note.size() && input.seek(skipped);
        }
        while (copied) {
            const qint64 read = input.read(buffer.data(), copyChunkSize);
            // read returns -1 on error and 0 at end of file. A short write also stops the copy,
            // and the entry is kept with whatever was written.
            if (read < 0) {
                warn(QStringLiteral("Can't read input file '%1': %2").arg(path, input.errorString()));
                copied = false;
                break;
            }
            if (read == 0)
                break;
            if (output.write(buffer.constData(), read) != read) {
                copied = false;
                break;
            }
        }
        // Closing finishes the entry. A close error skips the "Added" log, but the loop goes on
        // with the next file.
        output.close();
        if (output.getZipError() != UNZ_OK) {
            warn(QStringLiteral("Zip error: %1").arg(output.getZipError()));
            continue;
        }
        if (copied)
            qInfo().noquote() << objectName() + QStringLiteral(": Added: '%1'").arg(path);
    }

    // The comment has to be set while the zip is still open.
    if (!comment.isEmpty())
        zip.setComment(comment);
    zip.close();
    if (zip.getZipError() != UNZ_OK) {
        warn(QStringLiteral("Zip error: %1").arg(zip.getZipError()));
        return false;
    }
    return true;
}

// Newest first, so that the per-folder limit keeps the recent files.
void ZipArchive::collectFolder(const QString& folder, QStringList& files, int maxFilesPerFolder, qint64 maxFileSize) const
{
    // QDir::Time sorts newest first. Subfolders come in the same list and are walked recursively
    // wherever they fall, each with its own file count.
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Time);
    int taken = 0;
    for (const QFileInfo& entry : entries) {
        // Symbolic links, whether to files or folders, are passed over, which also keeps a link
        // loop from recursing without end.
        if (entry.isSymLink())
            continue;
        if (entry.isDir()) {
            collectFolder(entry.absoluteFilePath(), files, maxFilesPerFolder, maxFileSize);
            continue;
        }
        // Once the limit is reached, the loop still runs so later subfolders are walked, but it
        // takes no more files from this folder.
        if (maxFilesPerFolder > 0 && taken >= maxFilesPerFolder)
            continue;
        // Files that are too large do not count against the per-folder limit, so the next older
        // file that fits takes their place.
        if (entry.size() > maxFileSize)
            continue;
        files.append(entry.absoluteFilePath());
        ++taken;
    }
}
