// Time from connectToServer() to Connected over WireGuard, against the bare tunnel program
// (wireguard-service --add) reporting CONNECTED for the same configuration, in one run.
// Runs inside the tunnel testbed: testbed/net/testbed-run build/app/bench_wireguard_connect
#include "bench_rounds.h"

#include "api/network_api.h"
#include "base/logger.h"
#include "service/service_controller.h"
#include "vpn/wireguard_client.h"
#include "vpn/wireguard_credentials.h"

#include "local_provider.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Each round runs one bare connect and one client connect, and the printed figures are the medians
// of these seven values on each side.
const int rounds = 7;

// The server address is read from the testbed environment on every call, while the port and the
// tunnel DNS are fixed for all rounds.
VpnConnectionSettings settings()
{
    VpnConnectionSettings value;
    value.protocol = NetworkProtocol::WireGuard;
    value.serverAddress = qEnvironmentVariable("VELMORA_TESTBED_SERVER_IP");
    value.port = 55888;
    value.vpnDns = DnsSettings(QStringLiteral("172.16.0.1"));
    return value;
}

// The client's run; its configuration is kept in *config for the bare rounds.
double clientConnect(QByteArray* config)
{
    WireGuardClient client;
    client.setConnectionSettings(settings());
    QElapsedTimer timer;
    // The clock starts before connectToServer(), so the figure covers everything the client does
    // until its state reads Connected.
    timer.start();
    client.connectToServer();
    // After 60 s without Connected the round counts as failed (-1) and returns without calling
    // disconnectFromServer().
    if (!Bench::waitUntil([&] { return client.state() == ConnectionState::Connected; }, 60000))
        return -1;
    // Taken before disconnecting, so teardown is not part of the figure.
    const double elapsed = timer.nsecsElapsed() / 1e6;
    // Only a call with an empty buffer reads the client's configuration file; later rounds get the
    // filled buffer and skip the read.
    if (config->isEmpty()) {
        QFile file(client.configFilePath());
        if (file.open(QIODevice::ReadOnly))
            *config = file.readAll();
    }
    client.disconnectFromServer();
    // The result of this wait is ignored; it only gives the tunnel time to go down before the next
    // round starts.
    Bench::waitUntil([&] { return client.state() == ConnectionState::Disconnected; }, 30000);
    return elapsed;
}

// The tunnel program alone, reporting to a management socket of our own.
double bareConnect(const QString& program, const QString& config)
{
    QTcpServer management;
    // Listens on a localhost port chosen by the system, and that port number is passed to the
    // tunnel program as --port.
    if (!management.listen(QHostAddress::LocalHost))
        return -1;
    QProcess tunnel;
    tunnel.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QByteArray said;
    QTcpSocket* socket = nullptr;
    QElapsedTimer timer;
    timer.start();
    tunnel.start(program, {QStringLiteral("--add"), config, QStringLiteral("--port"), QString::number(management.serverPort())});
    // Polls until the accumulated management text contains the CONNECTED state or the process has
    // exited. Text is appended across polls, so a state line split over two reads is still found.
    const bool up = Bench::waitUntil([&] {
        if (!socket && management.hasPendingConnections())
            socket = management.nextPendingConnection();
        if (socket)
            said += socket->readAll();
        return said.contains(">STATE:CONNECTED") || tunnel.state() == QProcess::NotRunning;
    }, 60000) && said.contains(">STATE:CONNECTED");
    const double elapsed = timer.nsecsElapsed() / 1e6;
    // Removal runs whether or not the tunnel came up, so a half-added tunnel is not left behind
    // for the next round.
    QProcess::execute(program, {QStringLiteral("--remove"), config});
    tunnel.waitForFinished(30000);
    return up ? elapsed : -1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Outside the testbed the bench stops here with exit code 77 and measures nothing.
    if (!Bench::enterTestbed("VELMORA_TESTBED_WG_PEER", argv[0]))
        return 77;
    Logger::instance();
    LocalProvider provider;
    if (!provider.start())
        return 1;
    ServiceController controller(true);
    // Waits at most 10 s for the service, and the outcome of this wait is not checked here.
    Bench::waitUntil([&] { return controller.connectedToService(); }, 10000);

    NetworkApi api(nullptr, {provider.host(), provider.host(), provider.host()});
    QSignalSpy account(&api, &NetworkApi::apiRequestWireGuardAccountFinished);
    api.requestWireGuardAccount(qEnvironmentVariable("VELMORA_TESTBED_USER"), qEnvironmentVariable("VELMORA_TESTBED_PASSWORD"));
    if (!account.wait(30000))
        return 1;
    // The account from the first argument of the first emitted signal is stored before any round
    // runs.
    WireGuardCredentials::store(account.first().first().value<WireGuardAccount>());

    QByteArray configText;
    QVector<double> client;
    QVector<double> bare;
    // This first round only supplies configText and warms up; its time is discarded further down.
    client.append(clientConnect(&configText));
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("bench.conf"));
    QFile file(config);
    // Without a saved configuration the bare rounds have nothing to run, so the bench exits with
    // 1.
    if (configText.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(configText) != configText.size())
        return 1;
    file.close();
    // The bare rounds run the same executable that a WireGuardClient reports as its program.
    const QString program = WireGuardClient().executablePath();
    // The first client round also warmed up what both use; it is not counted.
    client.clear();
    // Bare and client rounds alternate, so slow drift in the testbed affects both sides alike.
    for (int i = 0; i < rounds; ++i) {
        bare.append(bareConnect(program, config));
        client.append(clientConnect(&configText));
    }
    std::printf("rounds: %d (WireGuard, testbed server)\nbaseline (bare wireguard-service --add to CONNECTED): median %.0f ms\n"
                "WireGuardClient (connectToServer() to Connected, through the service): median %.0f ms\n",
                rounds, Bench::median(bare), Bench::median(client));
    Bench::printRatio(QStringLiteral("wireguard_connect"), client, bare);
    // Any failed round on either side makes the exit code 1, even though the medians were already
    // printed.
    return client.contains(-1) || bare.contains(-1) ? 1 : 0;
}
