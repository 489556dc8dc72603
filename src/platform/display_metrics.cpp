#include "display_metrics.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <QGuiApplication>
#include <QScreen>
#endif

#include <algorithm>

qreal DisplayMetrics::scalingPercent() const
{
    if (!isValid())
        return 100;
    return 100 * std::max(qreal(mode.width()) / area.width(), qreal(mode.height()) / area.height());
}

namespace Platform {

#ifdef Q_OS_WIN

DisplayMetrics measureDisplay()
{
    DisplayMetrics metrics;
    // A program that is not DPI aware sees the monitor's area scaled down by the system's scaling.
    HMONITOR monitor = MonitorFromWindow(GetConsoleWindow(), MONITOR_DEFAULTTONEAREST);
    MONITORINFOEXW info = {};
    info.cbSize = sizeof(info);
    if (!GetMonitorInfoW(monitor, &info))
        return metrics;
    DEVMODEW mode = {};
    mode.dmSize = sizeof(mode);
    if (!EnumDisplaySettingsW(info.szDevice, ENUM_CURRENT_SETTINGS, &mode))
        return metrics;
    metrics.area = QSize(info.rcMonitor.right - info.rcMonitor.left, info.rcMonitor.bottom - info.rcMonitor.top);
    metrics.mode = QSize(int(mode.dmPelsWidth), int(mode.dmPelsHeight));
    return metrics;
}

#else

DisplayMetrics measureDisplay()
{
    DisplayMetrics metrics;
    // Screens are known only once a GUI application exists, which is after the scaling is chosen.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return metrics;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return metrics;
    metrics.area = screen->geometry().size();
    metrics.mode = metrics.area * screen->devicePixelRatio();
    return metrics;
}

#endif

} // namespace Platform
