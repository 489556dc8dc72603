/*
 * Builds each program's log target; the base folder is a lambda, so its path is looked up when the
 * logger initializes, not when the target is built.
 */
#include "log_target.h"

#include "application_paths.h"

LogTarget LogTarget::client()
{
    LogTarget target;
    target.baseFolder = [] { return ApplicationPaths::userDataPath(); };
    target.folderName = QStringLiteral("logs");
    target.timeStampedFile = true;
    target.echoToStandardOutput = false;
    return target;
}

LogTarget LogTarget::dnsProgram()
{
    LogTarget target;
    target.baseFolder = [] { return ApplicationPaths::dataPath(); };
    // With "./" the log sits directly in the data folder, not in a subfolder.
    target.folderName = QStringLiteral("./");
    target.timeStampedFile = false;
    target.echoToStandardOutput = true;
    return target;
}
