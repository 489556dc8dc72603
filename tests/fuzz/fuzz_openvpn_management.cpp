// OpenVPN's management lines: each line through the recognisers (assignedAddressOf, pushedDnsOf,
// byteCountOf) and through the client's dispatcher as the management connection hands them over.
// The first byte chooses the connection settings (IPv6, user DNS).
#include "fuzz_support.h"

#include "vpn/openvpn_client.h"

namespace {

// The dispatcher without the socket: what onReadyReadDataFromManagementInterface() does per line.
class LineFedOpenVpnClient : public OpenVpnClient
{
public:
    void feed(const QString& raw)
    {
        const QString line = raw.simplified();
        if (line.isEmpty() || checkTransitionLine(line))
            return;
        processManagementLine(line);
    }
};

void run(const Fuzz::Input& input)
{
    const QString text = QString::fromUtf8(input.body());
    LineFedOpenVpnClient client;
    VpnConnectionSettings settings;
    settings.protocol = NetworkProtocol::OpenVpnUdp;
    settings.serverAddress = QStringLiteral("nl1.vpn.example");
    settings.userName = QStringLiteral("alice");
    settings.password = QStringLiteral("pa\\\"ss");
    settings.ipv6Enabled = input.variant() & 1;
    if (input.variant() & 2)
        settings.userDns = DnsSettings(QStringList{QStringLiteral("192.0.2.53")}, true);
    client.setConnectionSettings(settings);
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        OpenVpnClient::assignedAddressOf(line);
        OpenVpnClient::pushedDnsOf(line);
        ByteCount count;
        OpenVpnClient::byteCountOf(line, count);
        client.feed(line);
    }
}

} // namespace

// Management lines are logged as they come: the reader has already bounded them (64 KiB).
const Fuzz::Target Fuzz::target = {Fuzz::App::Core, true, nullptr, run};
