#pragma once

#include "location.h"

#include <QList>
#include <QObject>
#include <QPointer>

// The locations one row of a server list stands for: a country with its cities.
// The owning model fills it; the locations stay the model's.
class LocationPool : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool expandedMode READ isExpandedMode WRITE setExpandedMode NOTIFY expandedModeChanged)
    Q_PROPERTY(bool hasSelectedLocation READ hasSelectedLocation NOTIFY hasSelectedLocationChanged)

public:
    explicit LocationPool(QObject* parent = nullptr);

    Q_INVOKABLE QString countryName() const;
    Q_INVOKABLE QString countryFlagSource() const;
    Q_INVOKABLE int size() const { return locations.size(); }
    // Null when the index is out of range or the location is gone.
    Q_INVOKABLE Location* locationAtIndex(int index) const;

    bool isExpandedMode() const { return expandedMode; }
    void setExpandedMode(bool expandedMode);
    bool hasSelectedLocation() const { return selectedLocation; }
    // Selected when a pooled location is the same object or has the same name, ip and country code.
    void updateSelectedLocation(const Location* selected);

    void addLocation(Location* location);
    void clear();

signals:
    void expandedModeChanged(bool expandedMode);
    void hasSelectedLocationChanged(bool selectedLocation);

private:
    Location* first() const;

    QList<QPointer<Location>> locations;
    bool expandedMode = false;
    bool selectedLocation = false;
};
