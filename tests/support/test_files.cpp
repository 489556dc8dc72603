/*
 * Reads test files whole, reads every entry of a zip archive through QuaZip, and writes a server
 * feed XML document larger than a given size.
 */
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
    // An entry that cannot be opened is left out. A later entry with the same name replaces an
    // earlier one in the map.
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFile entry(&zip);
        if (entry.open(QIODevice::ReadOnly))
            contents.insert(zip.getCurrentFileName(), entry.readAll());
    }
    return contents;
}

bool writeOversizedFeed(QIODevice& device, qint64 minimumBytes)
{
    const QByteArray line = QByteArrayLiteral("<server visible=\"1\" cpu=\"1.5\" capacity=\"9\" ip=\"10.9.9.9\" name=\"n\" city=\"C\" country=\"de\"/>\n");
    bool written = device.write("<?xml version=\"1.0\"?><serverList>") > 0;
    // The loop still writes when size equals minimumBytes, so the body ends up strictly larger.
    // For example, a 100-byte line with minimumBytes 150 writes two lines, 200 bytes.
    for (qint64 size = 0; written && size <= minimumBytes; size += line.size())
        written = device.write(line) == line.size();
    return written && device.write("</serverList>") > 0;
}
