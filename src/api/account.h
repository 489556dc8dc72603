#pragma once

#include "wireguard_account.h"

#include <QDate>
#include <QObject>

// The signed-in user as the pages show it.
class Account : public QObject
{
    Q_OBJECT

public:
    explicit Account(QObject* parent = nullptr);
    Account(const WireGuardAccount& credentials, QObject* parent);

    // Takes over every member of another account (the pages keep one object).
    void assign(const Account& other);
    void clear();
    // A user is known once the account was filled from credentials.
    bool hasUser() const { return !idText.isEmpty(); }

    Q_INVOKABLE QString created() const { return createdText; }
    Q_INVOKABLE QString email() const { return emailText; }
    Q_INVOKABLE QString phone() const { return phoneText; }
    Q_INVOKABLE QString planExpirationDateString() const;
    Q_INVOKABLE QString status() const { return statusText; }
    Q_INVOKABLE QString updated() const { return updatedText; }
    Q_INVOKABLE QString userName() const { return userNameText; }

private:
    QDate planExpirationDate;
    QString createdText;
    QString emailText;
    QString phoneText;
    QString statusText;
    QString updatedText;
    QString userNameText;
    QString idText;
    WireGuardKeys keys;
};
