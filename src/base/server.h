#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

// One server of the provider's feed, or a country entry of the server lists.
struct Server
{
    // The part a location carries as well.
    QString city;
    QString countryCode;
    QString ip;
    QString name;
    bool favorite = false;

    QString id;
    bool isCountry = false;
    bool useName = false;
    float load = 0;
    int reserved = 0;
    int capacity = 0;

    bool isValid() const;
    // The load is a measurement, not part of what the server is.
    bool operator==(const Server& other) const;
    bool operator!=(const Server& other) const { return !(*this == other); }
    // Logs the location part as one info line.
    void debugPrint() const;
};

using Servers = QList<Server>;

Q_DECLARE_METATYPE(Server)
Q_DECLARE_METATYPE(Servers)

// "<country code>, <city>"
QString placeText(const Server& server);
// As placeText(), with the country's name where it is known: what the pages show.
QString placeName(const Server& server);
// The country code alone for a country entry, else placeText().
QString shortPlaceText(const Server& server);
// The entry's own name when it carries one, else its country's name.
QString displayName(const Server& server);
Server serverByIp(const Servers& servers, const QString& ip);
QString nameByIp(const Servers& servers, const QString& text);
QString ipByName(const Servers& servers, const QString& name);
QStringList ipList(const Servers& servers);

void registerServerTypes();
