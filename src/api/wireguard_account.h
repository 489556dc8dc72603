#pragma once

#include <QMetaType>
#include <QString>

// The three texts a WireGuard tunnel needs besides the server's address.
struct WireGuardKeys
{
    QString ip;
    QString privateKey;
    QString serverPublicKey;

    bool operator==(const WireGuardKeys& other) const
    {
        return ip == other.ip && privateKey == other.privateKey && serverPublicKey == other.serverPublicKey;
    }
};

// The user's WireGuard credentials as the backend hands them out.
class WireGuardAccount
{
public:
    // The body of the credentials reply; anything unreadable gives an invalid record.
    static WireGuardAccount fromReply(const QByteArray& body);

    bool isValid() const { return id != 0 && status != QLatin1String("Disabled"); }
    WireGuardKeys keys() const { return keyTexts; }

    quint64 id = 0;
    QString username;
    QString status;
    QString updated;
    QString created;

private:
    WireGuardKeys keyTexts;
};

Q_DECLARE_METATYPE(WireGuardAccount)
Q_DECLARE_METATYPE(WireGuardKeys)
