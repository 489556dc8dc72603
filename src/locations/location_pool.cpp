/*
 * Serves the locations behind one row of a server list to QML, held through guarded pointers that
 * turn null once a location object is deleted. The country name and flag come from the first
 * location, with a fallback when the pool is empty or that location is gone. The expanded flag and
 * the selected mark are kept here with their change signals, and updateSelectedLocation sets the
 * mark by identity or by matching name, ip and country code.
 */
#include "location_pool.h"

#include <QDebug>
#include <QQmlEngine>

LocationPool::LocationPool(QObject* parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("LocationPool"));
    // Script code that receives the pool must not delete it; C++ ownership leaves its lifetime
    // with the parent.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

QString LocationPool::countryName() const
{
    const Location* location = first();
    return location ? location->countryName() : QStringLiteral("Not set");
}

QString LocationPool::countryFlagSource() const
{
    const Location* location = first();
    return location ? location->countryFlagSource() : QString();
}

Location* LocationPool::locationAtIndex(int index) const
{
    // Both bounds are checked because QML may pass -1 or a stale index after clear.
    if (index < 0 || index >= locations.size()) {
        qCritical().noquote() << objectName() + QStringLiteral(": Requested location out of range: %1").arg(index);
        return nullptr;
    }
    return locations.at(index).data();
}

void LocationPool::setExpandedMode(bool value)
{
    if (expandedMode == value)
        return;
    expandedMode = value;
    emit expandedModeChanged(expandedMode);
}

void LocationPool::updateSelectedLocation(const Location* selected)
{
    bool found = false;
    if (selected) {
        for (const QPointer<Location>& location : qAsConst(locations)) {
            if (location
                && (location.data() == selected
                    || (location->name() == selected->name() && location->ip() == selected->ip()
                        && location->countryCode() == selected->countryCode()))) {
                found = true;
                break;
            }
        }
    }
    selectedLocation = found;
    // Every call, so a list that was rebuilt meanwhile shows the mark again.
    emit hasSelectedLocationChanged(selectedLocation);
}

void LocationPool::addLocation(Location* location)
{
    locations.append(location);
}

void LocationPool::clear()
{
    locations.clear();
}

Location* LocationPool::first() const
{
    // A deleted first location reads as null through the QPointer, so callers fall back just as
    // for an empty pool.
    return locations.isEmpty() ? nullptr : locations.first().data();
}
