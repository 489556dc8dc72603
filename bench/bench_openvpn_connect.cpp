// Time from connectToServer() to Connected, against the bare OpenVPN program reaching
// "Initialization Sequence Completed" with the same configuration and server, in one run.
// Runs inside the tunnel testbed: testbed/net/testbed-run build/app/bench_openvpn_connect
#include "bench_rounds.h"

#include "base/logger.h"
#include "service/service_controller.h"
#include "vpn/openvpn_client.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

const int rounds = 15;

// Each call rebuilds the same settings from the testbed's variables, so the client rounds, the
// credentials file and the bare configuration all use one server, user and UDP port 1194.
VpnConnectionSettings settings()
{
    VpnConnectionSettings value;
    value.protocol = NetworkProtocol::OpenVpnUdp;
    value.serverAddress = qEnvironmentVariable("VELMORA_TESTBED_SERVER_IP");
    value.userName = qEnvironmentVariable("VELMORA_TESTBED_USER");
    value.password = qEnvironmentVariable("VELMORA_TESTBED_PASSWORD");
    value.port = 1194;
    return value;
}

// Milliseconds from connectToServer() to Connected, or -1 after 60 s; the disconnect and its wait
// for Disconnected fall outside the timed span so each round starts with the tunnel down.
double clientConnect()
{
    OpenVpnClient client;
    client.setConnectionSettings(settings());
    QElapsedTimer timer;
    timer.start();
    client.connectToServer();
    if (!Bench::waitUntil([&] { return client.state() == ConnectionState::Connected; }, 60000))
        return -1;
    const double elapsed = timer.nsecsElapsed() / 1e6;
    client.disconnectFromServer();
    Bench::waitUntil([&] { return client.state() == ConnectionState::Disconnected; }, 30000);
    return elapsed;
}

// The client's own configuration, minus the management connection.
QString bareConfiguration(const QString& credentials)
{
    OpenVpnClient client;
    client.setConnectionSettings(settings());
    QFile resource(client.configTemplatePath());
    resource.open(QIODevice::ReadOnly);
    QString text = QString::fromUtf8(resource.readAll());
    // The split and the replace below match only "\r\n" line ends, so the filled-in text must use
    // them for the management lines to be dropped and the credentials added.
    client.processConfigText(text);
    QStringList lines = text.split(QStringLiteral("\r\n"));
    lines.erase(std::remove_if(lines.begin(), lines.end(), [](const QString& line) { return line.startsWith(QLatin1String("management ")); }),
                lines.end());
    text = lines.join(QStringLiteral("\r\n"));
    // A bare "auth-user-pass" line gains the path of the file main() writes, user on its first
    // line and password on its second, so openvpn does not ask for them.
    text.replace(QStringLiteral("auth-user-pass\r\n"), QStringLiteral("auth-user-pass %1\r\n").arg(credentials));
    return text;
}

// The timer covers starting the process too; output is gathered across polls because the marker
// can arrive split over reads. Returns -1 when the marker is not seen within 60 s, and ends the
// process only after the time is taken.
double bareConnect(const QString& program, const QString& config)
{
    QProcess openvpn;
    openvpn.setProcessChannelMode(QProcess::MergedChannels);
    QByteArray output;
    QElapsedTimer timer;
    timer.start();
    openvpn.start(program, {QStringLiteral("--config"), config});
    const bool up = Bench::waitUntil([&] {
        output += openvpn.readAll();
        return output.contains("Initialization Sequence Completed");
    }, 60000);
    const double elapsed = timer.nsecsElapsed() / 1e6;
    openvpn.terminate();
    openvpn.waitForFinished(10000);
    return up ? elapsed : -1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (!Bench::enterTestbed("VELMORA_TESTBED_SERVER_IP", argv[0]))
        return 77;
    Logger::instance();
    ServiceController controller(true);
    // The outcome of this wait is not checked; the rounds run either way.
    Bench::waitUntil([&] { return controller.connectedToService(); }, 10000);

    QTemporaryDir dir;
    const QString credentials = dir.filePath(QStringLiteral("credentials"));
    QFile file(credentials);
    file.open(QIODevice::WriteOnly);
    file.write((settings().userName + QLatin1Char('\n') + settings().password + QLatin1Char('\n')).toUtf8());
    file.close();
    const QString config = dir.filePath(QStringLiteral("bare.ovpn"));
    QFile configFile(config);
    configFile.open(QIODevice::WriteOnly);
    configFile.write(bareConfiguration(credentials).toLatin1());
    configFile.close();
    const QString program = OpenVpnClient().executablePath();

    QVector<double> client;
    QVector<double> bare;
    // Bare first, then the client, in every round, so any drift in the testbed over the run falls
    // on both sides alike.
    for (int i = 0; i < rounds; ++i) {
        bare.append(bareConnect(program, config));
        client.append(clientConnect());
    }
    std::printf("rounds: %d (OpenVPN over UDP, testbed server)\nbaseline (bare openvpn to \"Initialization Sequence Completed\"): median %.0f ms\n"
                "OpenVpnClient (connectToServer() to Connected, through the service): median %.0f ms\n",
                rounds, Bench::median(bare), Bench::median(client));
    Bench::printRatio(QStringLiteral("openvpn_connect"), client, bare);
    // Exits 1 when any round of either side gave -1; printRatio has already left such rounds out.
    return client.contains(-1) || bare.contains(-1) ? 1 : 0;
}
