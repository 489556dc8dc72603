#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// A place the user can connect to or is seen at: a server location, or the public address
// the geo IP service reports.
class Location : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool favorite READ isFavorite WRITE setFavorite NOTIFY favoriteChanged)

public:
    explicit Location(QObject* parent = nullptr);
    Location(const Location& other, QObject* parent);

    // The reply of the geo IP service: {"data": {"name", "ip", "city", "iso_code"}}.
    // Logs and leaves the fields empty when the body is no usable JSON.
    static Location* fromGeoIpReply(const QByteArray& body, QObject* parent = nullptr);

    Q_INVOKABLE QString city() const { return cityText; }
    Q_INVOKABLE QString countryAndCity() const;
    Q_INVOKABLE QString countryCode() const { return code; }
    Q_INVOKABLE QString countryFlagSource() const;
    Q_INVOKABLE QString countryName() const;
    Q_INVOKABLE QString ip() const { return address; }
    Q_INVOKABLE QString name() const { return nameText; }

    bool isFavorite() const { return favorite; }
    // Recorded in the user's favourites at once.
    void setFavorite(bool favorite);
    void setAddress(const QString& ip, const QString& countryCode);

signals:
    void favoriteChanged(bool favorite);

private:
    void initialize();

    QString cityText;
    QString code;
    QString address;
    QString nameText;
    bool favorite = false;
};
