/*
 * Flushes the system's DNS resolver cache by loading dnsapi.dll at run time and calling its
 * DnsFlushResolverCache export. Each failing step is logged with the platform's last error code
 * and reported as false, and the library is unloaded on every path once it has loaded.
 */
#include "dns_flush.h"

#include <QDebug>
#include <QLibrary>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#endif

namespace WindowsSystemUtils {

namespace {

// GetLastError on Windows, errno elsewhere, so the log lines read the same.
unsigned long lastError()
{
#ifdef Q_OS_WIN
    return GetLastError();
#else
    return static_cast<unsigned long>(errno);
#endif
}

const char prefix[] = "WindowsSystemUtils: ";

} // namespace

// The same code everywhere: where the library does not exist the caller falls back to ipconfig.
bool flushDnsResolverCache()
{
    QLibrary library(QStringLiteral("dnsapi.dll"));
    if (!library.load()) {
        qWarning().noquote() << prefix + QStringLiteral("Failed loading dnsapi.dll: %1").arg(lastError());
        return false;
    }
    using FlushFunction = int (*)();
    const auto flush = reinterpret_cast<FlushFunction>(library.resolve("DnsFlushResolverCache"));
    if (!flush) {
        qWarning().noquote() << prefix + QStringLiteral("Failed loading function for dnsapi.dll: %1").arg(lastError());
        library.unload();
        return false;
    }
    // The export returns nonzero on success.
    const bool flushed = flush() != 0;
    if (!flushed)
        qWarning().noquote() << prefix + QStringLiteral("Failed execute function: %1").arg(lastError());
    library.unload();
    return flushed;
}

} // namespace WindowsSystemUtils
