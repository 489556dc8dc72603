/*
 * Keeps a log file of fixed size: an 8-byte header (the magic number, then the count of written
 * records, as little-endian 32-bit values) followed by slotCount records, each a nanosecond
 * timestamp and zero-padded UTF-8 text. open() either adopts a valid existing file, working out
 * where to write next, or rewrites it blank. write() then stores each record in the next slot,
 * wrapping over the oldest, and updates the count in the header. write() does nothing until open()
 * has succeeded.
 */
#include "ring_log.h"

#include <QByteArray>
#include <QtEndian>

#include <chrono>
#include <cstring>

bool RingLog::open(const QString& path)
{
    file_.setFileName(path);
    if (!file_.open(QIODevice::ReadWrite))
        return false;
    if (readState())
        return true;
    // New or unreadable: start over with an empty ring of full size.
    QByteArray blank(headerSize + qint64(slotCount) * recordSize, '\0');
    qToLittleEndian<quint32>(magic, blank.data());
    written_ = 0;
    next_ = 0;
    // Truncating first drops anything a damaged file held beyond the new size.
    return file_.resize(0) && file_.seek(0) && file_.write(blank) == blank.size() && file_.flush();
}

bool RingLog::readState()
{
    const QByteArray all = file_.readAll();
    if (all.size() != headerSize + qint64(slotCount) * recordSize || qFromLittleEndian<quint32>(all.constData()) != magic)
        return false;
    const qint32 count = qFromLittleEndian<qint32>(all.constData() + 4);
    if (count < 0 || count > slotCount)
        return false;
    written_ = count;
    // A ring that is not full was filled from slot 0, so 10 records mean slot 10 comes next.
    next_ = count % slotCount;
    if (count == slotCount) {
        // A full ring continues after its newest record.
        qint64 newest = -1;
        for (int slot = 0; slot < slotCount; ++slot) {
            const qint64 time = qFromLittleEndian<qint64>(all.constData() + headerSize + qint64(slot) * recordSize);
            // With equal times the later slot wins; if slot 255 holds the newest record, writing
            // resumes at slot 0.
            if (time >= newest) {
                newest = time;
                next_ = (slot + 1) % slotCount;
            }
        }
    }
    return true;
}

void RingLog::write(const QString& text)
{
    if (!file_.isOpen())
        return;
    QByteArray record(recordSize, '\0');
    const qint64 now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                           std::chrono::system_clock::now().time_since_epoch()).count();
    qToLittleEndian<qint64>(now, record.data());
    // Room for the terminating zero; never cut inside a UTF-8 sequence.
    QByteArray utf8 = text.toUtf8();
    int length = qMin(utf8.size(), textSize - 1);
    // Backs off while the first byte left out is a continuation byte (10xxxxxx): a 3-byte
    // character at bytes 510 to 512 gives 511, then 510, so the whole character is dropped.
    while (length > 0 && length < utf8.size() && (static_cast<unsigned char>(utf8.at(length)) & 0xC0) == 0x80)
        --length;
    std::memcpy(record.data() + 8, utf8.constData(), size_t(length));

    // A failed seek or write leaves next_ and the header count unchanged.
    if (!file_.seek(headerSize + qint64(next_) * recordSize) || file_.write(record) != record.size())
        return;
    next_ = (next_ + 1) % slotCount;
    written_ = qMin<qint64>(written_ + 1, slotCount);
    char count[4];
    qToLittleEndian<qint32>(qint32(written_), count);
    if (file_.seek(4))
        file_.write(count, 4);
    file_.flush();
}
