#include "lifecycle_service.h"

#include "dns.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>

namespace {
const QString tunnelProgram = QStringLiteral("openvpn");
// Code placed in the "started" line of a refused tunnel, which also reports pid 0.
const int refusedCode = 5;
} // namespace

LifecycleService::LifecycleService(QObject* parent)
    : QObject(parent)
{
}

LifecycleService::~LifecycleService()
{
    // Management sockets are created without a parent, so they are deleted here.
    for (const Tunnel& tunnel : qAsConst(tunnels))
        delete tunnel.management;
}

bool LifecycleService::listen()
{
    server = new QWebSocketServer(QStringLiteral("lifecycle"), QWebSocketServer::NonSecureMode, this);
    connect(server, &QWebSocketServer::newConnection, this, [this] {
        // Takes every pending connection, since one signal can stand for several.
        while (QWebSocket* client = server->nextPendingConnection()) {
            clients.append(client);
            connect(client, &QWebSocket::textMessageReceived, this, [this, client](const QString& text) { onCommand(client, text); });
            connect(client, &QWebSocket::disconnected, this, [this, client] {
                clients.removeAll(client);
                // `deleteLater` is used because the client is still inside its own `disconnected`
                // emission.
                client->deleteLater();
            });
        }
    });
    // Fails if the fixed port is in use, and `listening` mirrors the result.
    listening = server->listen(QHostAddress(QStringLiteral("127.0.0.1")), 6457);
    return listening;
}

void LifecycleService::loseChannel(int downMs)
{
    journal.append(QStringLiteral("service: channel lost"));
    // Every run started so far now belongs to the lost channel. `report` and the stop/kill
    // handling compare against this number.
    ++generation;
    for (QWebSocket* client : qAsConst(clients)) {
        // Detaching first keeps the `disconnected` handler from removing entries from `clients`
        // while this loop walks it.
        client->disconnect(this);
        client->abort();
        client->deleteLater();
    }
    clients.clear();
    delete server;
    server = nullptr;
    listening = false;
    // The channel returns after `downMs` through `later`, so `delayedWork` stays nonzero until it
    // is back.
    later(downMs, [this] {
        journal.append(QStringLiteral("service: back"));
        listen();
    });
}

int LifecycleService::upTunnels() const
{
    int count = 0;
    for (const Tunnel& tunnel : tunnels)
        count += tunnel.up ? 1 : 0;
    return count;
}

void LifecycleService::later(int ms, const std::function<void()>& work)
{
    // `delayedWork` counts callbacks that are scheduled but have not run yet. Because `this` is
    // the timer's context, the callbacks are dropped if the service is destroyed first.
    ++delayedWork;
    QTimer::singleShot(ms, this, [this, work] {
        --delayedWork;
        work();
    });
}

void LifecycleService::report(int runGeneration, const QString& event)
{
    // A run from an older channel is written to `journal` only and is not sent to the clients on
    // the current one.
    if (runGeneration != generation) {
        journal.append(QStringLiteral("service: not reported (channel lost): ") + event);
        return;
    }
    for (QWebSocket* client : qAsConst(clients))
        client->sendTextMessage(event + QLatin1Char('\n'));
}

void LifecycleService::onCommand(QWebSocket*, const QString& command)
{
    const QLatin1String startPrefix("start: ");
    const QLatin1String stopPrefix("stop: ");
    // Kill commands match before the general start handling, so they never reach
    // `commandsHandled`.
    if (command.startsWith(QLatin1String("start: <kill ")) || command.startsWith(stopPrefix)) {
        const bool kill = command.startsWith(startPrefix);
        // The name sits between one delimiter character on each side. For "start: <kill NAME>",
        // `mid(13)` skips the 7-character "start: " and the 6-character "<kill ", giving "NAME>",
        // and `chopped(1)` removes the ">". For "stop: <NAME>", `mid(7)` skips "stop: " and the
        // "<".
        const QString name = command.mid(kill ? 13 : 7).chopped(1);
        journal.append(QStringLiteral("service: %1 %2").arg(kill ? QStringLiteral("kill") : QStringLiteral("stop"), name));
        // A service that came back knows nothing of the runs started before.
        for (qint64 pid : tunnels.keys()) {
            if (name == tunnelProgram && tunnels.value(pid).generation == generation)
                endTunnel(pid, kill ? 137 : 0);
        }
        return;
    }
    // The test's marker: everything sent before it has been handled once it comes back.
    if (command.startsWith(QLatin1String("sync "))) {
        // The reply goes to every client, not just the sender, and sync commands are not counted.
        for (QWebSocket* client : qAsConst(clients))
            client->sendTextMessage(QStringLiteral("synced:%1\n").arg(command.mid(5)));
        return;
    }
    // Counts every command other than stop, kill and sync, including ones that are not "start: ".
    ++commandsHandled;
    if (!command.startsWith(startPrefix))
        return;
    // Each double-quoted token is captured without its quotes. The first token is the program path
    // and the rest are its arguments. A start command with no quotes is counted but does nothing.
    static const QRegularExpression token(QStringLiteral("\"([^\"]*)\""));
    QStringList tokens;
    auto it = token.globalMatch(command);
    while (it.hasNext())
        tokens.append(it.next().captured(1));
    if (!tokens.isEmpty())
        startProgram(tokens);
}

bool LifecycleService::holdsManagementSocket(qint64 pid, quint16 peerPort) const
{
    const auto found = tunnels.find(pid);
    // True only while the tunnel exists, has a socket, and that socket's local port is the given
    // peer port.
    return found != tunnels.end() && found->management && found->management->localPort() == peerPort;
}

void LifecycleService::startProgram(const QStringList& tokens)
{
    // `completeBaseName` drops the directory and the last suffix, so "/bin/dns.exe" gives "dns".
    const QString name = QFileInfo(tokens.first()).completeBaseName();
    const QStringList arguments = tokens.mid(1);
    if (name == tunnelProgram) {
        startTunnel(arguments);
    } else if (name == QLatin1String("killswitch") || name == QLatin1String("dns")) {
        runProtection(name, arguments);
    } else {
        // Any other program starts and finishes at once with code 0.
        const qint64 pid = nextPid++;
        report(generation, QStringLiteral("started:%1,0,%2").arg(pid).arg(name));
        report(generation, QStringLiteral("finished:%1,0,%2").arg(pid).arg(name));
    }
}

void LifecycleService::runProtection(const QString& name, const QStringList& arguments)
{
    const qint64 pid = nextPid++;
    // The generation is captured now, so a finish arriving after a channel loss is journaled and
    // not sent.
    const int runGeneration = generation;
    report(runGeneration, QStringLiteral("started:%1,0,%2").arg(pid).arg(name));
    later(protectionDelayMs, [this, pid, name, arguments, runGeneration] {
        // Each queued failure is used up by one run of that kind, which then finishes with code 1.
        int& failures = name == QLatin1String("dns") ? dnsFailures : killSwitchFailures;
        const bool fails = failures > 0;
        if (fails)
            --failures;
        int code = 1;
        if (!fails && name == QLatin1String("dns")) {
            QStringList words;
            // Empty arguments are dropped before being handed to `Dns`.
            for (const QString& argument : arguments) {
                if (!argument.isEmpty())
                    words.append(argument);
            }
            // Code 0 only when `run()` reports success.
            code = Dns(words).run() ? 0 : 1;
        } else if (!fails) {
            const bool enable = arguments.value(0) == QLatin1String("enable");
            // The killswitch accepts only "enable" or "disable" as its first argument. `firewall`
            // keeps the last one that succeeded.
            code = enable || arguments.value(0) == QLatin1String("disable") ? 0 : 1;
            if (code == 0)
                firewall = enable;
        }
        // `simplified` collapses the extra spaces that empty arguments leave in the joined text.
        journal.append(QStringLiteral("service: %1 %2 -> %3").arg(name, arguments.join(QLatin1Char(' ')).simplified()).arg(code));
        report(runGeneration, QStringLiteral("finished:%1,%2,%3").arg(pid).arg(code).arg(name));
    });
}

void LifecycleService::startTunnel(const QStringList& arguments)
{
    const TunnelStart how = nextStart;
    // `nextStart` applies to one start only and is reset here, so later starts are normal.
    nextStart = TunnelStart::Normal;
    if (how == TunnelStart::Refused) {
        journal.append(QStringLiteral("service: tunnel refused"));
        // A refused start creates no tunnel entry and uses no pid.
        report(generation, QStringLiteral("started:0,%1,%2").arg(refusedCode).arg(tunnelProgram));
        return;
    }
    const qint64 pid = nextPid++;
    // `operator[]` inserts a default entry, so the tunnel counts for stop and kill from now on.
    Tunnel& tunnel = tunnels[pid];
    tunnel.generation = generation;
    journal.append(QStringLiteral("service: tunnel %1 started").arg(pid));
    report(generation, QStringLiteral("started:%1,0,%2").arg(pid).arg(tunnelProgram));
    // A silent tunnel gets no management socket, so it never becomes up and only ends through
    // stop, kill or `crashTunnels`.
    if (how == TunnelStart::Silent)
        return;
    const int at = arguments.indexOf(QStringLiteral("--management"));
    auto* socket = new QTcpSocket;
    tunnel.management = socket;
    // After the greeting, a `CrashBeforeUp` run ends 5 ms later with code 1. Every other mode asks
    // for credentials.
    connect(socket, &QTcpSocket::connected, this, [this, pid, how] {
        say(pid, ">INFO:OpenVPN Management Interface Version 5 -- type 'help' for more info");
        if (how == TunnelStart::CrashBeforeUp)
            later(5, [this, pid] { endTunnel(pid, 1); });
        else
            say(pid, ">PASSWORD:Need 'Auth' username/password");
    });
    connect(socket, &QTcpSocket::readyRead, this, [this, pid, socket] {
        auto found = tunnels.find(pid);
        if (found == tunnels.end())
            return;
        // Bytes are buffered until a full line arrives. Each line is trimmed, which also removes a
        // trailing carriage return.
        found->pending += socket->readAll();
        int end;
        while ((end = found->pending.indexOf('\n')) >= 0) {
            const QByteArray line = found->pending.left(end).trimmed();
            found->pending.remove(0, end + 1);
            onManagementLine(pid, line);
            // Handling a line can end the tunnel and erase its entry, so the entry is looked up
            // again before the next line.
            found = tunnels.find(pid);
            if (found == tunnels.end())
                return;
        }
    });
    // OpenVPN quits when its management connection goes.
    connect(socket, &QTcpSocket::disconnected, this, [this, pid] { endTunnel(pid, 0); });
    // The two arguments after "--management" are taken as host and port.
    socket->connectToHost(arguments.value(at + 1), quint16(arguments.value(at + 2).toUInt()));
}

void LifecycleService::say(qint64 pid, const QByteArray& line)
{
    // Lines for a tunnel that has ended or has no socket are dropped.
    const auto found = tunnels.constFind(pid);
    if (found != tunnels.constEnd() && found->management)
        found->management->write(line + "\r\n");
}

void LifecycleService::onManagementLine(qint64 pid, const QByteArray& line)
{
    if (line.startsWith("username ")) {
        say(pid, "SUCCESS: 'Auth' username entered, but not yet verified");
    } else if (line.startsWith("password ")) {
        say(pid, "SUCCESS: 'Auth' password entered, but not yet verified");
        say(pid, ">STATE:1700000001,ASSIGN_IP,,10.8.0.6,,,,");
        say(pid, "PUSH: Received control message: 'PUSH_REPLY,dhcp-option DNS 10.8.0.1,dhcp-option DNS6 fd00:8::1'");
        say(pid, ">STATE:1700000002,CONNECTED,SUCCESS,10.8.0.6,198.51.100.7,1194,,");
        tunnels[pid].up = true;
        journal.append(QStringLiteral("service: tunnel %1 up").arg(pid));
    } else if (line == "signal SIGTERM") {
        say(pid, ">STATE:1700000003,EXITING,SIGTERM,,,,,");
        // After the exiting state, the run ends 5 ms later with code 0, as a real shutdown would.
        later(5, [this, pid] { endTunnel(pid, 0); });
    }
}

void LifecycleService::endTunnel(qint64 pid, int code)
{
    const auto found = tunnels.find(pid);
    if (found == tunnels.end())
        return;
    // The entry is copied before it is erased, since its socket and generation are still needed.
    // `endedTunnels` keeps the end order for `replayOldEnd`.
    const Tunnel tunnel = found.value();
    tunnels.erase(found);
    endedTunnels.append(pid);
    if (tunnel.management) {
        // Detaching first keeps `abort` from running the `disconnected` handler. `deleteLater` is
        // used because this may be called from within that socket's own `readyRead` handler.
        tunnel.management->disconnect(this);
        tunnel.management->abort();
        tunnel.management->deleteLater();
    }
    journal.append(QStringLiteral("service: tunnel %1 ended with %2").arg(pid).arg(code));
    // Sent under the tunnel's own generation, so it is dropped if the channel was lost since the
    // tunnel started.
    report(tunnel.generation, QStringLiteral("finished:%1,%2,%3").arg(pid).arg(code).arg(tunnelProgram));
}

void LifecycleService::crashTunnels()
{
    // Every tunnel, whatever its generation, ends with code 139. The loop walks a copy of the keys
    // because each call erases an entry.
    for (qint64 pid : tunnels.keys())
        endTunnel(pid, 139);
}

void LifecycleService::replayOldEnd()
{
    if (endedTunnels.isEmpty())
        return;
    const qint64 pid = endedTunnels.last();
    journal.append(QStringLiteral("service: late end of %1").arg(pid));
    // Repeats a "finished" line for the tunnel that ended last, under the current generation. It
    // reaches clients even if that tunnel started on an earlier channel or its end was already
    // reported.
    report(generation, QStringLiteral("finished:%1,0,%2").arg(pid).arg(tunnelProgram));
}
