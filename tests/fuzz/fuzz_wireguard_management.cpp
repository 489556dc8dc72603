// The WireGuard side. The first byte chooses: 0 management lines through the client's dispatcher
// (and each through parseSize), 1 sizes alone, one per line, 2 a log.bin block through
// WireGuardLogger::decode().
#include "fuzz_support.h"

#include "vpn/wireguard_client.h"
#include "vpn/wireguard_logger.h"

namespace {

// The dispatcher without the socket: what onReadyReadDataFromManagementInterface() does per line.
class LineFedWireGuardClient : public WireGuardClient
{
public:
    // False once a line made the rest wait, as the management connection stops reading then.
    bool feed(const QString& raw)
    {
        const QString line = raw.simplified();
        if (line.isEmpty())
            return true;
        checkTransitionLine(line);
        return processManagementLine(line);
    }
};

void run(const Fuzz::Input& input)
{
    const QByteArray body = input.body();
    switch (input.variant() % 3) {
    case 0: {
        LineFedWireGuardClient client;
        for (const QString& line : QString::fromUtf8(body).split(QLatin1Char('\n'))) {
            if (!client.feed(line))
                break;
        }
        break;
    }
    case 1:
        for (const QString& line : QString::fromUtf8(body).split(QLatin1Char('\n')))
            WireGuardClient::parseSize(line);
        break;
    default: {
        WireGuardLogger logger;
        logger.decode(body);
        break;
    }
    }
}

} // namespace

// Management lines are logged as they come: the reader has already bounded them (64 KiB).
const Fuzz::Target Fuzz::target = {Fuzz::App::Core, true, nullptr, run};
