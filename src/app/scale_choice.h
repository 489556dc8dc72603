#pragma once

#include <QString>

struct DisplayMetrics;

// How much larger than Qt's own scaling the pages are drawn: the system's scaling in one of the
// usual steps, stepped down until a window of the reference height fits on the display.
struct ScaleChoice
{
    qreal factor = 1.0;
    // Set when the platform's own (integer) scaling does the work.
    bool passThrough = false;

    // "1.25", "1"
    QString factorText() const;
    // "PassThrough" or "Floor"
    QString roundingPolicy() const;

    static ScaleChoice choose(qreal scalingPercent, int displayHeight, int referenceHeight);
    // Sets QT_SCALE_FACTOR and its rounding policy unless the user gave them; leaves the scale
    // factor to Qt when the display is not known. Before the application object exists.
    static void applyToEnvironment(const DisplayMetrics& display, int referenceHeight);
};
