/*
 * Holds one place as a QObject for QML. A location is built empty, copied from another location,
 * or read from a geo IP reply. Display text is derived on demand from the country code and city,
 * and marking a favourite is written straight to the settings under the location's name.
 */
#include "location.h"

#include "base/country_names.h"

#include "flag_resource.h"
#include "base/utils.h"
#include "settings/general_settings.h"

#include <QDebug>
#include <QJsonObject>
#include <QQmlEngine>
#include <QVariantMap>

Location::Location(QObject* parent)
    : QObject(parent)
{
    initialize();
}

// The copy takes the data fields but not the parent or object name; initialize sets the object
// name and ownership again.
Location::Location(const Location& other, QObject* parent)
    : QObject(parent)
    , cityText(other.cityText)
    , code(other.code)
    , address(other.address)
    , nameText(other.nameText)
    , favorite(other.favorite)
{
    initialize();
}

Location* Location::fromGeoIpReply(const QByteArray& body, QObject* parent)
{
    auto* location = new Location(parent);
    // A top-level array or a "data" of another type reads as an empty map.
    const QVariantMap data = Utils::parseJson(body, location).object().value(QStringLiteral("data")).toVariant().toMap();
    location->nameText = data.value(QStringLiteral("name")).toString();
    location->address = data.value(QStringLiteral("ip")).toString();
    location->cityText = data.value(QStringLiteral("city")).toString();
    location->code = data.value(QStringLiteral("iso_code")).toString();
    return location;
}

void Location::initialize()
{
    // Registered once per process so that Location pointers can be carried in QVariant values and
    // queued signals.
    static const int pointerType = qRegisterMetaType<Location*>();
    Q_UNUSED(pointerType)
    setObjectName(QStringLiteral("Location"));
    // QML gets these from models and must never delete them.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

QString Location::countryAndCity() const
{
    // Example: code "DE" and city "Berlin" give the country's display name, a comma, and then
    // "Berlin". With no code, the country reads "Not set".
    return QStringLiteral("%1, %2").arg(countryName(), cityText);
}

QString Location::countryFlagSource() const
{
    return code.isEmpty() ? QString() : Utils::flagResourceFor(code);
}

QString Location::countryName() const
{
    if (code.isEmpty())
        return tr("Not set");
    return ::countryName(code);
}

void Location::setFavorite(bool value)
{
    // An unchanged value neither emits a signal nor touches the settings.
    if (favorite == value)
        return;
    favorite = value;
    emit favoriteChanged(favorite);
    GeneralSettings::instance()->setFavorite(nameText, favorite);
    qInfo().noquote() << QStringLiteral("ServerData: City: '%1', country code: '%2', favorite: %3, ip: '%4', name: '%5'")
                             .arg(cityText, code, QString::number(int(favorite)), address, nameText);
}

void Location::setAddress(const QString& ip, const QString& countryCode)
{
    address = ip;
    code = countryCode;
}
