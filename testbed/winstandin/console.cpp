/*
 * Writes text to standard output or error in the local 8-bit encoding, flushing after each write
 * so output leaves at once, and pads table cells to a width.
 */
#include "console.h"

#include <cstdio>

namespace {

void write(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

void writeOut(const QString& text)
{
    write(stdout, text);
}

void writeErr(const QString& text)
{
    write(stderr, text);
}

QString padded(const QString& text, int width)
{
    return text.leftJustified(width, QLatin1Char(' '));
}
