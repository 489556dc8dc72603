// The server feed (XML) as the backend sends it: parseServers() and the countries of the result.
#include "fuzz_support.h"

#include "api/server_feed.h"

namespace {

void run(const Fuzz::Input& input)
{
    const Servers servers = parseServers(QString::fromUtf8(input.data));
    countries(servers);
}

} // namespace

const Fuzz::Target Fuzz::target = {Fuzz::App::Core, false, nullptr, run, 2048};
