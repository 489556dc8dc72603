// wireguard-service --add <conf> --port <n> | --remove <conf>
// Stands in for the WireGuard tunnel service program: --add runs the tunnel of <conf>, reporting to
// the management connection on 127.0.0.1:<n>, until SIGTERM (a closed management connection leaves
// it running); --remove stops the instance of <conf>.

#include "termination_signals.h"
#include "tunnel.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/prctl.h>
#include <unistd.h>

namespace {


// Alive and not a zombie waiting for its parent.
bool running(pid_t pid)
{
    if (::kill(pid, 0) != 0)
        return false;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    const int end = text.lastIndexOf(')');
    return end < 0 || text.mid(end + 2, 1) != "Z";
}

// What a killed instance leaves: its interface (wireguard-go ends with it) and its pid file.
void removeRemains(pid_t pid, const QString& pidPath)
{
    const QString interface = Tunnel::interfaceName(pid);
    if (QFile::exists(QStringLiteral("/sys/class/net/") + interface))
        QProcess::execute(Tunnel::tool(QStringLiteral("ip")), {QStringLiteral("link"), QStringLiteral("del"), interface});
    const QString socket = QStringLiteral("/var/run/wireguard/%1.sock").arg(interface);
    QElapsedTimer clock;
    clock.start();
    while (QFile::exists(socket) && clock.elapsed() < 5000)
        QThread::msleep(50);
    QFile::remove(pidPath);
}

int removeTunnel(const QString& configPath)
{
    const QString pidPath = QFileInfo(configPath).absoluteFilePath() + QStringLiteral(".pid");
    QFile pidFile(pidPath);
    if (!pidFile.open(QIODevice::ReadOnly))
        return 0;
    const pid_t pid = pid_t(pidFile.readAll().trimmed().toLongLong());
    pidFile.close();
    // A stale file may name a pid that now belongs to another program.
    const QString executable = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
    if (pid <= 0 || !QFileInfo(executable).fileName().startsWith(QStringLiteral("wireguard-service"))) {
        if (pid > 0)
            removeRemains(pid, pidPath);
        return 0;
    }
    ::kill(pid, SIGTERM);
    // The instance removes its pid file last; waiting makes "removed" mean the interface is gone.
    QElapsedTimer clock;
    clock.start();
    while (QFile::exists(pidPath) && running(pid) && clock.elapsed() < 10000)
        QThread::msleep(50);
    if (QFile::exists(pidPath) && !running(pid))
        removeRemains(pid, pidPath);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // --exec-child <parent pid> <program> [args...]: how the tunnel starts wireguard-go, so that it
    // ends (and takes the interface with it) when the tunnel is killed outright.
    if (argc >= 4 && std::strcmp(argv[1], Tunnel::execChildOption) == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != pid_t(std::atoll(argv[2])))
            return 1;
        std::signal(SIGPIPE, SIG_DFL);
        ::execv(argv[3], argv + 3);
        std::fprintf(stderr, "wireguard-service: cannot run %s: %s\n", argv[3], std::strerror(errno));
        return 127;
    }

    QCoreApplication app(argc, argv);
    // Writes to a management connection that went away must not kill us before the teardown.
    std::signal(SIGPIPE, SIG_IGN);

    QCommandLineParser parser;
    const QCommandLineOption addOption(QStringLiteral("add"), QStringLiteral("Run the tunnel of a configuration."), QStringLiteral("conf"));
    const QCommandLineOption removeOption(QStringLiteral("remove"), QStringLiteral("Stop the tunnel of a configuration."), QStringLiteral("conf"));
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Management port on 127.0.0.1."), QStringLiteral("n"));
    parser.addOptions({addOption, removeOption, portOption});
    parser.process(app);

    if (parser.isSet(removeOption))
        return removeTunnel(parser.value(removeOption));
    bool portOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    if (!parser.isSet(addOption) || !portOk || port == 0 || port > 65535) {
        std::fprintf(stderr, "usage: wireguard-service --add <conf> --port <n> | --remove <conf>\n");
        return 2;
    }
    if (!TerminationSignals::install({SIGTERM, SIGINT, SIGHUP})) {
        std::fprintf(stderr, "wireguard-service: cannot install the signal handler\n");
        return 1;
    }

    Tunnel tunnel(parser.value(addOption), quint16(port));
    QObject::connect(TerminationSignals::instance(), &TerminationSignals::received, &tunnel, [&tunnel] { tunnel.stop(); });
    if (!tunnel.connectManagement()) {
        std::fprintf(stderr, "wireguard-service: cannot connect to the management port %u\n", port);
        return 1;
    }
    QMetaObject::invokeMethod(&tunnel, &Tunnel::start, Qt::QueuedConnection);
    return app.exec();
}
