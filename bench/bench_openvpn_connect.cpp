// Time from connectToServer() to Connected, against the bare OpenVPN program reaching
// "Initialization Sequence Completed" with the same configuration and server, in one run.
// Runs inside the tunnel testbed: testbed/net/testbed-run build/app/bench_openvpn_connect
#include "base/logger.h"
#include "service/service_controller.h"
#include "vpn/openvpn_client.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

const int rounds = 15;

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

// Checks every millisecond from an event loop that sleeps in between (processEvents() in a loop
// would spin a core and slow down the programs being timed).
bool waitUntil(const std::function<bool()>& done, int milliseconds)
{
    if (done())
        return true;
    QElapsedTimer timer;
    timer.start();
    QEventLoop loop;
    QTimer poll;
    poll.setTimerType(Qt::PreciseTimer);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done() || timer.elapsed() >= milliseconds)
            loop.quit();
    });
    poll.start(1);
    loop.exec();
    return done();
}

double clientConnect()
{
    OpenVpnClient client;
    client.setConnectionSettings(settings());
    QElapsedTimer timer;
    timer.start();
    client.connectToServer();
    if (!waitUntil([&] { return client.state() == ConnectionState::Connected; }, 60000))
        return -1;
    const double elapsed = timer.nsecsElapsed() / 1e6;
    client.disconnectFromServer();
    waitUntil([&] { return client.state() == ConnectionState::Disconnected; }, 30000);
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
    client.processConfigText(text);
    QStringList lines = text.split(QStringLiteral("\r\n"));
    lines.erase(std::remove_if(lines.begin(), lines.end(), [](const QString& line) { return line.startsWith(QLatin1String("management ")); }),
                lines.end());
    text = lines.join(QStringLiteral("\r\n"));
    text.replace(QStringLiteral("auth-user-pass\r\n"), QStringLiteral("auth-user-pass %1\r\n").arg(credentials));
    return text;
}

double bareConnect(const QString& program, const QString& config)
{
    QProcess openvpn;
    openvpn.setProcessChannelMode(QProcess::MergedChannels);
    QByteArray output;
    QElapsedTimer timer;
    timer.start();
    openvpn.start(program, {QStringLiteral("--config"), config});
    const bool up = waitUntil([&] {
        output += openvpn.readAll();
        return output.contains("Initialization Sequence Completed");
    }, 60000);
    const double elapsed = timer.nsecsElapsed() / 1e6;
    openvpn.terminate();
    openvpn.waitForFinished(10000);
    return up ? elapsed : -1;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

// Each round's ratio, so that drift between rounds stays out of it: "min / median / max".
QString ratios(const QList<double>& client, const QList<double>& bare)
{
    QList<double> each;
    for (int i = 0; i < client.size() && i < bare.size(); ++i)
        each.append(bare.at(i) > 0 ? client.at(i) / bare.at(i) : 0.0);
    std::sort(each.begin(), each.end());
    if (each.isEmpty())
        return QString();
    return QStringLiteral("%1 / %2 / %3").arg(each.first(), 0, 'f', 2).arg(median(each), 0, 'f', 2).arg(each.last(), 0, 'f', 2);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (qEnvironmentVariable("VELMORA_TESTBED_SERVER_IP").isEmpty()) {
        std::fprintf(stderr, "run inside the tunnel testbed: testbed/net/testbed-run %s\n", argv[0]);
        return 77;
    }
    QCoreApplication::setOrganizationName(QStringLiteral("VPN"));
    QCoreApplication::setApplicationName(QStringLiteral("Velmora"));
    Logger::instance();
    ServiceController controller(true);
    waitUntil([&] { return controller.connectedToService(); }, 10000);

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

    QList<double> client;
    QList<double> bare;
    for (int i = 0; i < rounds; ++i) {
        bare.append(bareConnect(program, config));
        client.append(clientConnect());
    }
    const double clientMedian = median(client);
    const double bareMedian = median(bare);
    std::printf("rounds: %d (OpenVPN over UDP, testbed server)\nbaseline (bare openvpn to \"Initialization Sequence Completed\"): median %.0f ms\n"
                "OpenVpnClient (connectToServer() to Connected, through the service): median %.0f ms\nratio client/baseline: %.2f\n"
                "ratio per round (min / median / max): %s\n",
                rounds, bareMedian, clientMedian, bareMedian > 0 ? clientMedian / bareMedian : 0.0, qPrintable(ratios(client, bare)));
    return client.contains(-1) || bare.contains(-1) ? 1 : 0;
}
