#pragma once

#include <QString>
#include <QStringList>

// Where the Windows-only folders and file names live on the platform the program runs on.
namespace Platform {

// The system's generic data locations; on Windows one of them is the ProgramData folder.
QStringList genericDataLocations();

// The folder that stands for ProgramData ("VELMORA_PROGRAMDATA", else /var/lib/ProgramData).
// Empty when VELMORA_PROGRAMDATA is set to an empty text. Not used on Windows.
QString programDataStandIn();

// Folder of the per-hive INI files of the registry stand-in. Not used on Windows.
QString registryRoot();

// ".exe" on Windows, empty elsewhere.
QString executableSuffix();

} // namespace Platform
