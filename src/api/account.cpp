/*
 * Holds the signed-in user's details for the QML pages, which read them through the invokable
 * getters. C++ keeps ownership, so the QML engine never deletes the object. The credentials
 * constructor fills only id, user name, status and dates. assign() copies every field.
 */
#include "account.h"

#include <QQmlEngine>

Account::Account(QObject* parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("Account"));
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

Account::Account(const WireGuardAccount& credentials, QObject* parent)
    : Account(parent)
{
    idText = QString::number(credentials.id);
    userNameText = credentials.username;
    statusText = credentials.status;
    updatedText = credentials.updated;
    createdText = credentials.created;
}

void Account::assign(const Account& other)
{
    planExpirationDate = other.planExpirationDate;
    createdText = other.createdText;
    emailText = other.emailText;
    phoneText = other.phoneText;
    statusText = other.statusText;
    updatedText = other.updatedText;
    userNameText = other.userNameText;
    idText = other.idText;
    keys = other.keys;
}

void Account::clear()
{
    // Copies a default-constructed account, which empties idText and so turns hasUser() false.
    assign(Account());
}

QString Account::planExpirationDateString() const
{
    // Empty when no expiration date was ever set.
    return planExpirationDate.isNull() ? QString() : planExpirationDate.toString(Qt::TextDate);
}
