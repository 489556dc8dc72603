// log.bin: a fixed ring of timestamped text records the client reads for its diagnostics.
#pragma once

#include <QFile>
#include <QString>

class RingLog
{
public:
    static constexpr quint32 magic = 0x0BADBABE;
    static constexpr int slotCount = 256;
    static constexpr int textSize = 512;
    static constexpr int recordSize = 8 + textSize;
    static constexpr int headerSize = 8;

    // Opens the file, creating (or replacing a damaged one) with an empty header.
    bool open(const QString& path);
    void write(const QString& text);

private:
    bool readState();

    QFile file_;
    qint64 written_ = 0; // records in the file, capped at slotCount
    int next_ = 0;       // slot of the next record
};
