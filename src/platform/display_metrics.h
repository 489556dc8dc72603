#pragma once

#include <QSize>

// The display the program starts on, as start-up sees it before the application object exists.
struct DisplayMetrics
{
    // The display's current mode, in device pixels.
    QSize mode;
    // The same display as a program that does no scaling of its own sees it.
    QSize area;

    bool isValid() const { return !mode.isEmpty() && !area.isEmpty(); }
    // The system's scaling in percent (125 for 125 %); 100 for an invalid record.
    qreal scalingPercent() const;
};

namespace Platform {

// An invalid record when the platform tells nothing, so the scaling stays with Qt.
DisplayMetrics measureDisplay();

} // namespace Platform
