#pragma once

// Flushing the system's DNS resolver cache.
namespace WindowsSystemUtils {

// Through DnsFlushResolverCache of dnsapi.dll; false when the library or the call fails.
bool flushDnsResolverCache();

} // namespace WindowsSystemUtils
