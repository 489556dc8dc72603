#pragma once

#include <QString>

// The folders shared by the client, the dns program and the service, and the per-user folder.
namespace ApplicationPaths {

// "<ProgramData>/<display name>"; empty (with a warning) when no data location is ProgramData.
QString dataPath();
QString logDataPath();
// "<logDataPath()>/dns.dat" in native separators.
QString dnsDataFilePath();
// Per-user writable data folder, computed on first call.
QString userDataPath();

} // namespace ApplicationPaths
