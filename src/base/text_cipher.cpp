/*
 * Turns text into a Base64 string of a version byte, a flags byte and a chained-XOR block. That
 * block holds one random byte, optional integrity bytes and the optionally compressed UTF-8
 * payload. Decryption undoes these steps in reverse and checks the integrity bytes before
 * decompressing; each call sets lastError().
 */
#include "text_cipher.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDateTime>
#include <QDebug>

namespace {
const char version = 3;
const int hashSize = 20;
} // namespace

// Seeded from the low 16 bits of the current milliseconds; the random byte makes equal texts
// encrypt differently.
TextCipher::TextCipher()
    : random(quint32(QDateTime::currentMSecsSinceEpoch() & 0xFFFF))
{
}

TextCipher::TextCipher(quint64 key)
    : TextCipher()
{
    setKey(key);
}

void TextCipher::setKey(quint64 key)
{
    keyParts.clear();
    // Splits the key into eight bytes, lowest first: key 0x0102 gives 0x02, 0x01, then six zero
    // bytes.
    for (int i = 0; i < 8; ++i)
        keyParts.append(char(key >> (8 * i)));
}

QString TextCipher::encryptToString(const QString& plainText)
{
    if (keyParts.isEmpty()) {
        qWarning().noquote() << "No key set.";
        error = NoKeySet;
        return QString();
    }

    QByteArray payload = plainText.toUtf8();
    char flags = 0;
    if (compression != Compression::Never) {
        const QByteArray compressed = qCompress(payload, 9);
        // Automatic keeps the compressed form only when it is smaller than the plain bytes.
        if (compression == Compression::Always || compressed.size() < payload.size()) {
            payload = compressed;
            flags |= CompressedFlag;
        }
    }

    QByteArray integrityBytes;
    if (integrity == Integrity::Checksum) {
        QDataStream stream(&integrityBytes, QIODevice::WriteOnly);
        // qChecksum() yields a 16-bit value, written as 2 big-endian bytes.
        stream << qChecksum(payload.constData(), uint(payload.size()));
        flags |= ChecksumFlag;
    } else if (integrity == Integrity::Hash) {
        integrityBytes = QCryptographicHash::hash(payload, QCryptographicHash::Sha1);
        flags |= HashFlag;
    }

    QByteArray buffer = char(random.generate() & 0xFF) + integrityBytes + payload;
    char last = 0;
    for (int i = 0; i < buffer.size(); ++i) {
        // Each byte is XORed with key byte i % 8 and with the previous encrypted byte, so a change
        // early on alters every byte after it.
        buffer[i] = char(buffer.at(i) ^ keyParts.at(i % 8) ^ last);
        last = buffer.at(i);
    }

    error = NoError;
    return QString::fromLatin1((QByteArray(1, version) + char(flags) + buffer).toBase64());
}

QString TextCipher::decryptToString(const QString& cipherText)
{
    if (keyParts.isEmpty()) {
        qWarning().noquote() << "No key set.";
        error = NoKeySet;
        return QString();
    }
    const QByteArray data = QByteArray::fromBase64(cipherText.toLatin1());
    // Fewer than three bytes cannot hold version, flags and the random byte; this also covers an
    // empty string.
    if (data.size() < 3) {
        // Nothing stored: no error, and none left over from an earlier call.
        error = NoError;
        return QString();
    }
    if (data.at(0) != version) {
        qWarning().noquote() << "Invalid version or not a cyphertext.";
        error = UnknownVersion;
        return QString();
    }
    const char flags = data.at(1);

    QByteArray buffer = data.mid(2);
    char last = 0;
    for (int i = 0; i < buffer.size(); ++i) {
        const char current = buffer.at(i);
        // last must be the encrypted byte read before the overwrite, matching what encryption
        // chained on.
        buffer[i] = char(current ^ last ^ keyParts.at(i % 8));
        last = current;
    }
    QByteArray payload = buffer.mid(1);

    bool intact = true;
    // Only one check runs: with both flags set, the checksum is used. Without either flag the
    // payload is accepted as it is.
    if (flags & ChecksumFlag) {
        if (payload.size() < 2) {
            error = IntegrityFailed;
            return QString();
        }
        quint16 stored = 0;
        QDataStream(payload) >> stored;
        payload = payload.mid(2);
        intact = stored == qChecksum(payload.constData(), uint(payload.size()));
    } else if (flags & HashFlag) {
        if (payload.size() < hashSize) {
            error = IntegrityFailed;
            return QString();
        }
        const QByteArray stored = payload.left(hashSize);
        payload = payload.mid(hashSize);
        intact = stored == QCryptographicHash::hash(payload, QCryptographicHash::Sha1);
    }
    if (!intact) {
        error = IntegrityFailed;
        return QString();
    }
    if (flags & CompressedFlag) {
        // qUncompress() reserves whatever size the first four bytes claim, up to 2 GB; deflate
        // never expands more than 1032 times, so a larger claim is no text this cipher made.
        if (payload.size() >= 4) {
            // The big-endian length header qCompress() puts in front of its output. Example: a
            // 100-byte compressed payload allows a claim of at most 96 * 1032 = 99072 bytes.
            const quint32 claimed = quint32(quint8(payload.at(0))) << 24 | quint32(quint8(payload.at(1))) << 16
                | quint32(quint8(payload.at(2))) << 8 | quint32(quint8(payload.at(3)));
            if (claimed > quint64(payload.size() - 4) * 1032) {
                error = IntegrityFailed;
                return QString();
            }
        }
        payload = qUncompress(payload);
    }
    error = NoError;
    return QString::fromUtf8(payload);
}
