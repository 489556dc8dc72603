// The server feed (XML) as the backend sends it: parseServers() and the countries of the result.
#include "fuzz_support.h"

#include "api/server_feed.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Fuzz::initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Servers servers = parseServers(QString::fromUtf8(Fuzz::bytes(data, size)));
    countries(servers);
    return 0;
}
