// TextCipher::decryptToString() with the deployment's key. The first byte chooses: 0 the rest is
// the stored text as it is; 1 the rest is a flags byte and a payload that the target wraps as a
// well-formed cipher text (with the right checksum or hash), so the compressed payload is reached.
#include "fuzz_support.h"

#include "base/deployment.h"
#include "base/text_cipher.h"

#include <QCryptographicHash>
#include <QDataStream>

namespace {

// The layout of TextCipher::encryptToString() around a payload of the input's choosing.
QString wrapped(quint64 key, char flags, const QByteArray& payload)
{
    QByteArray integrity;
    if (flags & 2) {
        QDataStream stream(&integrity, QIODevice::WriteOnly);
        stream << qChecksum(payload.constData(), uint(payload.size()));
    } else if (flags & 4) {
        integrity = QCryptographicHash::hash(payload, QCryptographicHash::Sha1);
    }
    QByteArray buffer = QByteArray(1, '\x5a') + integrity + payload;
    char last = 0;
    for (int i = 0; i < buffer.size(); ++i) {
        buffer[i] = char(buffer.at(i) ^ char(key >> (8 * (i % 8))) ^ last);
        last = buffer.at(i);
    }
    return QString::fromLatin1((QByteArray(1, char(3)) + flags + buffer).toBase64());
}

void run(const Fuzz::Input& input)
{
    const QByteArray body = input.body();
    const quint64 key = Deployment::cipherKey();
    TextCipher cipher(key);
    if (input.variant() % 2 == 0 || body.isEmpty())
        cipher.decryptToString(QString::fromLatin1(body));
    else
        cipher.decryptToString(wrapped(key, body.at(0), body.mid(1)));
    cipher.lastError();
}

} // namespace

const Fuzz::Target Fuzz::target = {Fuzz::App::Core, true, nullptr, run, 2048};
