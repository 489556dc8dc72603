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
// The user's own folder for a run's files that hold secrets (the tunnel's configuration): made on
// demand, readable by its owner only (and the service).
QString runFilesPath();

} // namespace ApplicationPaths
