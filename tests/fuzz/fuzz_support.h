#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// What every fuzz target shares: a quiet Qt application and a scratch folder.
namespace Fuzz {

enum class App { Core, Gui };

// Creates the application once (Gui: QGuiApplication on the offscreen platform) with a message
// handler that drops every message, so neither the logger nor stderr slows the runs. The
// application's own folders (ProgramData, registry, configuration, data) go to the scratch folder.
void initialize(App app = App::Core);

// A folder of this process, removed at exit.
QString scratchFolder();

// A fresh file name inside the scratch folder for each call: QSettings caches files by name, and
// a cached file would hide what the new input holds.
QString freshFileName(const QString& suffix);

inline QByteArray bytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), int(size));
}

} // namespace Fuzz
