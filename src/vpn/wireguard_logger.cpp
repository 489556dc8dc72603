/*
 * Follows one binary log file: setFileName opens it read-only and watches it, each change notice
 * reads whatever the file holds past the previous read, and decode turns that block into lines. A
 * block must begin with an 8-byte header of magic value and record count. After it come fixed
 * records of an 8-byte nanosecond timestamp and 512 text bytes, each emitted as lineReaded after
 * lineCount has announced the header's count.
 */
#include "wireguard_logger.h"

#include <QDataStream>
#include <QDateTime>
#include <QDebug>
#include <QFileInfo>

namespace {
const quint32 magic = 0x0BADBABE;
const int recordSize = 520;
const int textSize = 512;
} // namespace

WireGuardLogger::WireGuardLogger(QObject* parent)
    : QObject(parent)
    , watcher(new QFileSystemWatcher(this))
{
    setObjectName(QStringLiteral("WireGuardLogger"));
    connect(watcher, &QFileSystemWatcher::fileChanged, this, &WireGuardLogger::onFileChanged);
}

void WireGuardLogger::setFileName(const QString& path)
{
    // The old file is let go first: a new one that cannot be opened leaves nothing watched.
    file.close();
    if (!watcher->files().isEmpty())
        watcher->removePaths(watcher->files());
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCritical().noquote() << objectName() + QStringLiteral(": Can't open file '%1'!").arg(path);
        return;
    }
    watcher->addPath(path);
}

void WireGuardLogger::readAvailable()
{
    if (!file.isOpen())
        return;
    const QByteArray block = file.readAll();
    if (!block.isEmpty())
        decode(block);
}

void WireGuardLogger::reset()
{
    file.close();
}

void WireGuardLogger::onFileChanged(const QString& path)
{
    qInfo().noquote() << objectName() + QStringLiteral(": File '%1' changed").arg(path);
    readAvailable();
}

void WireGuardLogger::decode(const QByteArray& block)
{
    QDataStream stream(block);
    stream.setByteOrder(QDataStream::LittleEndian);
    quint32 header = 0;
    qint32 lines = -1;
    if (block.size() >= headerSize)
        stream >> header >> lines;
    // A short block, a wrong magic value or a negative count stops here, before lineCount, so
    // nothing is emitted.
    if (block.size() < headerSize || header != magic || lines < 0) {
        qCritical().noquote() << objectName() + QStringLiteral(": Cannot read header!");
        return;
    }
    count = lines;
    qInfo().noquote() << objectName() + QStringLiteral(": Using filename '%1', total lines: %2").arg(QFileInfo(file).fileName()).arg(count);
    emit lineCount(count);

    int offset = headerSize;
    // Stops at the header's count or at a partial record: with a count of 3 but 8 + 1040 bytes,
    // only two lines come out.
    for (int i = 0; i < count && block.size() - offset >= recordSize; ++i, offset += recordSize) {
        QDataStream record(block.mid(offset, 8));
        record.setByteOrder(QDataStream::LittleEndian);
        qint64 nanoseconds = 0;
        record >> nanoseconds;
        const QByteArray field = block.mid(offset + 8, textSize);
        const int end = field.indexOf('\0');
        // The text ends at the first NUL byte, or takes all 512 bytes when there is none.
        const QString text = QString::fromUtf8(end < 0 ? field : field.left(end));
        const QString time = QDateTime::fromSecsSinceEpoch(nanoseconds / 1000000000).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        const QString line = time + QLatin1Char(' ') + text;
        qInfo().noquote() << objectName() + QStringLiteral(": ") + line;
        emit lineReaded(line);
    }
}
