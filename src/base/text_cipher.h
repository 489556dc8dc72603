#pragma once

#include <QByteArray>
#include <QRandomGenerator>
#include <QString>

// A small symmetric cipher for the stored user name and password: keeps them unreadable at a
// glance and detects tampering. Not meant to withstand a determined attacker who has the build.
class TextCipher
{
public:
    enum class Compression { Always, Automatic, Never };
    enum class Integrity { None, Checksum, Hash };
    enum Error { NoError = 0, NoKeySet = 1, UnknownVersion = 2, IntegrityFailed = 3 };

    TextCipher();
    explicit TextCipher(quint64 key);

    void setKey(quint64 key);
    void setCompression(Compression mode) { compression = mode; }
    void setIntegrity(Integrity mode) { integrity = mode; }
    Error lastError() const { return error; }

    QString encryptToString(const QString& plainText);
    QString decryptToString(const QString& cipherText);

private:
    enum Flag { CompressedFlag = 1, ChecksumFlag = 2, HashFlag = 4 };

    QByteArray keyParts;
    Compression compression = Compression::Automatic;
    Integrity integrity = Integrity::Checksum;
    Error error = NoError;
    QRandomGenerator random;
};
