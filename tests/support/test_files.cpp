#include "test_files.h"

#include <quazip.h>
#include <quazipfile.h>

#include <QFile>

QByteArray fileContents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QMap<QString, QByteArray> zipContents(const QString& zipPath)
{
    QMap<QString, QByteArray> contents;
    QuaZip zip(zipPath);
    zip.setFileNameCodec("UTF-8");
    if (!zip.open(QuaZip::mdUnzip))
        return contents;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFile entry(&zip);
        if (entry.open(QIODevice::ReadOnly))
            contents.insert(zip.getCurrentFileName(), entry.readAll());
    }
    return contents;
}
