/*
 * Runs one WireGuard tunnel and reports on it over a line-based management connection. main
 * constructs it, calls connectManagement(), which also writes the pid file, and queues start().
 * start() reads the configuration, launches wireguard-go through this program's child mode,
 * configures the interface with wg and ip, and declares an adapter when DNS servers are given. Two
 * timers then drive it: pollHandshake every 250 ms until the first handshake or 15 s, then
 * reportTransfer every second. stop() and fail() both end in finish(), which finishing_ lets run
 * once; it undoes what interfaceMade_, endpointRoute_ and adapterGuid_ record, then ends the event
 * loop.
 */
#include "tunnel.h"

#include "registry_fixture.h"
#include "resolver_config.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTextStream>
#include <QThread>
#include <QUuid>

#include <unistd.h>

namespace {

// How long pollHandshake waits for the first handshake, counted from the end of start().
constexpr int handshakeLimitMs = 15000;
// How long connectManagement keeps retrying before it gives up.
constexpr int connectLimitMs = 5000;

// The management protocol separates fields with colons.
QString withoutColons(const QString& text)
{
    QString result = text;
    result.replace(QLatin1Char(':'), QLatin1Char(' '));
    return result.simplified();
}

// Runs a tool found by Tunnel::tool(), waiting up to 5 s for it to start and 10 s for it to
// finish, and kills it after that. On success it fills output with standard output when output is
// given. On any failure it sets error, so error must not be null; for example "ip addr failed"
// followed by the tool's standard error.
bool run(const QString& name, const QStringList& arguments, QString* output, QString* error)
{
    QProcess process;
    process.start(Tunnel::tool(name), arguments);
    if (!process.waitForStarted(5000)) {
        *error = QStringLiteral("cannot run %1").arg(name);
        return false;
    }
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(1000);
        *error = QStringLiteral("%1 did not finish").arg(name);
        return false;
    }
    if (output)
        *output = QString::fromUtf8(process.readAllStandardOutput());
    // A crash counts as a failure, just like a non-zero exit code.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        const QString message = QString::fromUtf8(process.readAllStandardError()).trimmed();
        *error = QStringLiteral("%1 %2 failed%3").arg(name, arguments.value(0),
                                                      message.isEmpty() ? QString() : QStringLiteral(" ") + message);
        return false;
    }
    return true;
}

} // namespace

// The pid file sits next to the configuration (office.conf gives office.conf.pid), which is where
// --remove in main looks for it. The interface is named after this process's pid.
Tunnel::Tunnel(const QString& configPath, quint16 managementPort, QObject* parent)
    : QObject(parent)
    , configPath_(QFileInfo(configPath).absoluteFilePath())
    , pidPath_(configPath_ + QStringLiteral(".pid"))
    , port_(managementPort)
    , interface_(interfaceName(::getpid()))
{
    // If the log cannot be opened, RingLog::write() does nothing, and the tunnel runs on without a
    // log.
    log_.open(QFileInfo(configPath_).absolutePath() + QStringLiteral("/log.bin"));
    handshakeTimer_.setInterval(250);
    transferTimer_.setInterval(1000);
    connect(&handshakeTimer_, &QTimer::timeout, this, &Tunnel::pollHandshake);
    connect(&transferTimer_, &QTimer::timeout, this, &Tunnel::reportTransfer);
    // Merged, so the readyRead handler below also sees wireguard-go's error output.
    wireguardGo_.setProcessChannelMode(QProcess::MergedChannels);
    connect(&wireguardGo_, &QProcess::readyRead, this, [this] {
        const QByteArray text = wireguardGo_.readAll();
        // Passed on, so that the service's output relay shows it; the last line explains failures.
        const ssize_t written = ::write(STDERR_FILENO, text.constData(), size_t(text.size()));
        (void)written;
        const QStringList lines = QString::fromUtf8(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // Only the last non-empty line of the latest chunk is kept; fail messages append it.
        if (!lines.isEmpty())
            wireguardGoOutput_ = lines.last().trimmed();
    });
    // finish() sets finishing_ before it terminates wireguard-go, so that stopping is not reported
    // as an error.
    connect(&wireguardGo_, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this, [this] {
        if (!finishing_)
            fail(QStringLiteral("wireguard-go has ended ") + wireguardGoOutput_);
    });
}

bool Tunnel::connectManagement()
{
    log_.write(QStringLiteral("starting %1").arg(configPath_));
    // The client may open its server a moment after asking for the tunnel.
    QElapsedTimer clock;
    clock.start();
    // Each attempt waits up to 1 s and is followed by a 200 ms pause; once more than 5 s have
    // passed since the start, the next failed attempt gives up.
    while (true) {
        management_.connectToHost(QHostAddress::LocalHost, port_);
        if (management_.waitForConnected(1000))
            break;
        management_.abort();
        if (clock.elapsed() > connectLimitMs) {
            log_.write(QStringLiteral("cannot connect to the management port %1").arg(port_));
            return false;
        }
        QThread::msleep(200);
    }
    // Whatever the client sends is read and discarded, so it does not pile up in the socket's
    // buffer.
    connect(&management_, &QTcpSocket::readyRead, this, [this] { management_.readAll(); });
    // As the real tunnel service: the tunnel is the system's, not the client's; a client that
    // went away (crashed) leaves it up until "--remove" or a signal ends it.
    connect(&management_, &QTcpSocket::disconnected, this, [this] {
        log_.write(QStringLiteral("management connection closed, the tunnel stays"));
    });
    log_.write(QStringLiteral("management connected on port %1").arg(port_));

    // The pid, as a decimal number and a newline, is what removeTunnel in main reads and what
    // finish() checks. A failure here is not returned but kept in startError_, so start() reports
    // it over the connection just opened.
    QFile pidFile(pidPath_);
    if (!pidFile.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || pidFile.write(QByteArray::number(qint64(::getpid())) + '\n') < 0)
        startError_ = QStringLiteral("cannot write the pid file");
    return true;
}

void Tunnel::start()
{
    // A signal handled before this queued call ran has already finished the tunnel.
    if (finishing_)
        return;
    Config config;
    QString error = startError_;
    // Every failure, including one left by connectManagement, goes through fail(), which tears
    // down whatever setUp had already made.
    if (!error.isEmpty() || !readConfig(&config, &error) || !setUp(config, &error)) {
        fail(error);
        return;
    }
    declareAdapter(config);
    log_.write(QStringLiteral("interface %1 up, waiting for the handshake").arg(interface_));
    // The handshake limit is counted from here.
    handshakeClock_.start();
    handshakeTimer_.start();
}

// Reads the configuration line by line. Section headers and keys are compared in lower case, and a
// value is everything after the first '=', so base64 keys that end in '=' stay whole. Blank lines,
// comment lines and lines without '=' are skipped. A repeated key keeps its last value, also
// across several [Peer] sections. Only the first missing required field is reported, in the order
// private key, address, peer public key, endpoint; DNS and AllowedIPs may be absent.
bool Tunnel::readConfig(Config* config, QString* error) const
{
    QFile file(configPath_);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("cannot read the configuration");
        return false;
    }
    QString section;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            section = line.toLower();
            continue;
        }
        const int equals = line.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        const QString key = line.left(equals).trimmed().toLower();
        const QString value = line.mid(equals + 1).trimmed();
        if (section == QLatin1String("[interface]")) {
            if (key == QLatin1String("privatekey"))
                config->privateKey = value;
            else if (key == QLatin1String("address"))
                config->addresses = value;
            else if (key == QLatin1String("dns"))
                config->dns = value;
        } else if (section == QLatin1String("[peer]")) {
            if (key == QLatin1String("publickey"))
                config->publicKey = value;
            else if (key == QLatin1String("allowedips"))
                config->allowedIps = value;
            else if (key == QLatin1String("endpoint"))
                config->endpoint = value;
        }
    }
    if (config->privateKey.isEmpty())
        *error = QStringLiteral("the configuration has no private key");
    else if (config->addresses.isEmpty())
        *error = QStringLiteral("the configuration has no address");
    else if (config->publicKey.isEmpty())
        *error = QStringLiteral("the configuration has no peer public key");
    else if (config->endpoint.isEmpty())
        *error = QStringLiteral("the configuration has no peer endpoint");
    else
        return true;
    return false;
}

bool Tunnel::startWireguardGo(QString* error)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("WG_PROCESS_FOREGROUND"), QStringLiteral("1"));
    wireguardGo_.setProcessEnvironment(environment);
    // wireguard-go is started as this same program in its child mode, given our pid, which then
    // execs the tool set to get SIGTERM if this process dies. -f keeps wireguard-go in the
    // foreground, so the finished signal tracks it.
    wireguardGo_.start(QCoreApplication::applicationFilePath(),
                       {QLatin1String(execChildOption), QString::number(::getpid()), tool(QStringLiteral("wireguard-go")),
                        QStringLiteral("-f"), interface_});
    if (!wireguardGo_.waitForStarted(5000)) {
        *error = QStringLiteral("cannot run wireguard-go");
        return false;
    }
    // Set as soon as the process starts, so finish() deletes the interface even if the socket
    // never appears.
    interfaceMade_ = true;
    // wg talks to wireguard-go through this socket, which appears once the interface exists.
    const QString socket = QStringLiteral("/var/run/wireguard/%1.sock").arg(interface_);
    QElapsedTimer clock;
    clock.start();
    while (!QFile::exists(socket)) {
        // waitForFinished(100) is also the 100 ms pause between checks; true means wireguard-go
        // ended before it made the interface.
        if (wireguardGo_.state() == QProcess::NotRunning || wireguardGo_.waitForFinished(100)) {
            *error = QStringLiteral("wireguard-go cannot create the interface ") + wireguardGoOutput_;
            return false;
        }
        if (clock.elapsed() > 5000) {
            *error = QStringLiteral("wireguard-go did not create the interface in time");
            return false;
        }
    }
    log_.write(QStringLiteral("interface %1 created").arg(interface_));
    return true;
}

// The order matters. The device must exist before wg can configure it. The addresses are read
// before the routes are chosen. The endpoint's host route is added while the routing table still
// shows its current path, before the tunnel routes could capture it. Any failed step returns with
// error set, and finish() cleans up later.
bool Tunnel::setUp(const Config& config, QString* error)
{
    if (!startWireguardGo(error))
        return false;

    // The key reaches wg through a temporary file, not the command line. It is removed right after
    // wg has read it, or by QTemporaryFile's destructor on an early return.
    QTemporaryFile keyFile; // 0600
    if (!keyFile.open() || keyFile.write(config.privateKey.toUtf8() + '\n') < 0 || !keyFile.flush()) {
        *error = QStringLiteral("cannot store the private key");
        return false;
    }
    // Keepalive every second, so that the handshake happens at once and the tunnel stays warm.
    const QString allowed = config.allowedIps.isEmpty() ? QStringLiteral("0.0.0.0/0") : config.allowedIps;
    if (!run(QStringLiteral("wg"),
             {QStringLiteral("set"), interface_, QStringLiteral("private-key"), keyFile.fileName(), QStringLiteral("peer"),
              config.publicKey, QStringLiteral("endpoint"), config.endpoint, QStringLiteral("allowed-ips"), allowed,
              QStringLiteral("persistent-keepalive"), QStringLiteral("1")},
             nullptr, error))
        return false;
    keyFile.remove();

    QStringList routes;
    QSet<QAbstractSocket::NetworkLayerProtocol> families;
    for (const QString& entry : config.addresses.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString address = entry.trimmed();
        const QPair<QHostAddress, int> subnet = QHostAddress::parseSubnet(address);
        if (subnet.first.isNull()) {
            *error = QStringLiteral("bad address ") + address;
            return false;
        }
        if (!run(QStringLiteral("ip"), {QStringLiteral("addr"), QStringLiteral("add"), address, QStringLiteral("dev"), interface_},
                 nullptr, error))
            return false;
        families.insert(subnet.first.protocol());
        // The server's tunnel network, also when the allowed addresses leave it out.
        if (subnet.first.protocol() == QAbstractSocket::IPv4Protocol)
            routes.append(QHostAddress(subnet.first.toIPv4Address() & 0xFFFFFF00u).toString() + QStringLiteral("/24"));
    }
    // The allowed addresses go through the tunnel, as the real service routes them; a whole family
    // as two halves, so that the default route stays for what the tunnel itself needs.
    for (const QString& entry : allowed.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QPair<QHostAddress, int> subnet = QHostAddress::parseSubnet(entry.trimmed());
        if (subnet.first.isNull()) {
            *error = QStringLiteral("bad allowed address ") + entry.trimmed();
            return false;
        }
        // An allowed range of a family the interface has no address in, such as ::/0 with only
        // IPv4 addresses, gets no route.
        if (!families.contains(subnet.first.protocol()))
            continue;
        const bool ipv4 = subnet.first.protocol() == QAbstractSocket::IPv4Protocol;
        if (subnet.second == 0)
            routes << (ipv4 ? QStringLiteral("0.0.0.0/1") : QStringLiteral("::/1"))
                   << (ipv4 ? QStringLiteral("128.0.0.0/1") : QStringLiteral("8000::/1"));
        else
            routes << QStringLiteral("%1/%2").arg(subnet.first.toString()).arg(subnet.second);
        // Only the first allowed range that covers the endpoint adds the host route, so it is
        // added once.
        if (endpointRoute_.isEmpty() && endpointAddress(config.endpoint).isInSubnet(subnet))
            endpointRoute_ = keepOutOfTunnel(endpointAddress(config.endpoint));
    }
    // A route listed twice would make the second ip route add fail, for example the /24 above when
    // it is also given as an allowed range.
    routes.removeDuplicates();
    if (!run(QStringLiteral("ip"), {QStringLiteral("link"), QStringLiteral("set"), interface_, QStringLiteral("up")}, nullptr, error))
        return false;
    for (const QString& route : routes) {
        if (!run(QStringLiteral("ip"), {QStringLiteral("route"), QStringLiteral("add"), route, QStringLiteral("dev"), interface_},
                 nullptr, error))
            return false;
    }
    return true;
}

// Cuts at the last colon so an IPv6 address keeps its own colons: "[fd00::1]:51820" gives fd00::1.
// A host name gives a null address, and then no host route is made.
QHostAddress Tunnel::endpointAddress(const QString& endpoint)
{
    // "1.2.3.4:port" or "[v6]:port"
    QString host = endpoint.left(endpoint.lastIndexOf(QLatin1Char(':')));
    if (host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']')))
        host = host.mid(1, host.size() - 2);
    return QHostAddress(host);
}

QStringList Tunnel::keepOutOfTunnel(const QHostAddress& endpoint)
{
    // The tunnel's own packets to the server keep the way they take now: a host route along it.
    QString output, error;
    if (endpoint.isNull()
        || !run(QStringLiteral("ip"), {QStringLiteral("route"), QStringLiteral("get"), endpoint.toString()}, &output, &error))
        return {};
    const QStringList words = output.section(QLatin1Char('\n'), 0, 0).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QStringList route{endpoint.toString()};
    for (const QString& key : {QStringLiteral("via"), QStringLiteral("dev")}) {
        const int at = words.indexOf(key);
        if (at >= 0 && at + 1 < words.size())
            route << key << words.at(at + 1);
    }
    // Without a device there is no path to pin, and a local address never leaves the machine.
    if (!route.contains(QStringLiteral("dev")) || words.contains(QStringLiteral("local")))
        return {};
    // An existing route (another tunnel's) is left alone and not ours to remove.
    if (!run(QStringLiteral("ip"), QStringList{QStringLiteral("route"), QStringLiteral("add")} + route, nullptr, &error))
        return {};
    log_.write(QStringLiteral("route %1 kept out of the tunnel").arg(route.join(QLatin1Char(' '))));
    // finish() deletes exactly this route; an empty result means there is nothing to delete.
    return route;
}

void Tunnel::declareAdapter(const Config& config)
{
    RegistryFixture::Adapter adapter;
    for (const QString& entry : config.dns.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // DNS entries that are neither IPv4 nor IPv6 addresses, such as domain names, are dropped.
        const QHostAddress server(entry.trimmed());
        if (server.protocol() == QAbstractSocket::IPv4Protocol)
            adapter.ipv4Servers.append(server.toString());
        else if (server.protocol() == QAbstractSocket::IPv6Protocol)
            adapter.ipv6Servers.append(server.toString());
    }
    // Without servers the adapter changes nothing a test can see; it is left out.
    if (adapter.ipv4Servers.isEmpty() && adapter.ipv6Servers.isEmpty())
        return;
    adapter.connectionName = QFileInfo(configPath_).completeBaseName();
    // A version 5 UUID of the connection name, so the same configuration name yields the same GUID
    // on every run.
    adapter.guid = QUuid::createUuidV5(QUuid(), adapter.connectionName).toString().toUpper();
    adapter.driver = RegistryFixture::Driver::Wintun;
    // Removing it first replaces an adapter that a killed instance left behind.
    RegistryFixture::removeAdapter(adapter.guid);
    RegistryFixture::addAdapter(adapter);
    adapterGuid_ = adapter.guid;
    // Called after each registry change, here and in removeAdapter().
    ResolverConfig::follow();
    log_.write(QStringLiteral("DNS %1 on the adapter %2").arg(config.dns, adapter.connectionName));
}

void Tunnel::removeAdapter()
{
    // Clearing the GUID below makes a second call do nothing.
    if (adapterGuid_.isEmpty())
        return;
    RegistryFixture::removeAdapter(adapterGuid_);
    adapterGuid_.clear();
    ResolverConfig::follow();
}

// wg prints one line per peer: the public key, a tab, then the last handshake in seconds since the
// epoch, which is 0 before any handshake. The first non-zero time sends CONNECTED and switches to
// transfer reports. A failed wg call, or more than 15 s without a handshake, fails the tunnel.
void Tunnel::pollHandshake()
{
    QString output, error;
    if (!run(QStringLiteral("wg"), {QStringLiteral("show"), interface_, QStringLiteral("latest-handshakes")}, &output, &error)) {
        fail(error);
        return;
    }
    for (const QString& line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line.section(QLatin1Char('\t'), 1, 1).toLongLong() > 0) {
            handshakeTimer_.stop();
            log_.write(QStringLiteral("handshake done, connected"));
            send(">STATE:CONNECTED\n");
            transferTimer_.start();
            return;
        }
    }
    if (handshakeClock_.elapsed() > handshakeLimitMs)
        fail(QStringLiteral("no handshake with the server within %1 s").arg(handshakeLimitMs / 1000));
}

QString Tunnel::tool(const QString& name)
{
    // The service may start us with a short PATH; the tools live in the system folders.
    QString path = QStandardPaths::findExecutable(name);
    if (path.isEmpty())
        path = QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin"),
                                                     QStringLiteral("/sbin"), QStringLiteral("/bin")});
    // If the tool is found nowhere, the bare name is returned, and starting it then fails in run()
    // with "cannot run".
    return path.isEmpty() ? name : path;
}

// removeRemains in main rebuilds the name from the pid in the pid file, so the two must agree: pid
// 4242 gives vlmwg4242.
QString Tunnel::interfaceName(qint64 pid)
{
    // Unique across namespaces (wireguard-go's sockets share one folder) and within 15 characters.
    return QStringLiteral("vlmwg%1").arg(pid);
}

QString Tunnel::byteText(quint64 bytes)
{
    static const char* const units[] = {"B", "KiB", "MiB", "GiB", "TiB"};
    double value = double(bytes);
    int unit = 0;
    // Divides by 1024 while the value reaches 1024, stopping at TiB: 1536 gives "1.50 KiB" and
    // 1023 gives "1023.00 B".
    while (value >= 1024.0 && unit < 4) {
        value /= 1024.0;
        ++unit;
    }
    return QString::number(value, 'f', 2) + QLatin1Char(' ') + QLatin1String(units[unit]);
}

void Tunnel::reportTransfer()
{
    QString output, error;
    if (!run(QStringLiteral("wg"), {QStringLiteral("show"), interface_, QStringLiteral("transfer")}, &output, &error))
        return; // A missed sample is no reason to drop the tunnel.
    quint64 received = 0, sent = 0;
    // wg prints one line per peer with the received and sent bytes after the key; they are summed,
    // giving e.g. ">BYTECOUNT:1.50 KiB, 512.00 B".
    for (const QString& line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        received += line.section(QLatin1Char('\t'), 1, 1).toULongLong();
        sent += line.section(QLatin1Char('\t'), 2, 2).toULongLong();
    }
    send(QStringLiteral(">BYTECOUNT:%1, %2\n").arg(byteText(received), byteText(sent)).toUtf8());
}

void Tunnel::stop()
{
    log_.write(QStringLiteral("stopping on request"));
    // Exits with code 0 and tells the client DISCONNECTED.
    finish(0, ">STATE:DISCONNECTED\n");
}

void Tunnel::fail(const QString& message)
{
    log_.write(QStringLiteral("error: ") + message);
    // Colons are removed so the message stays one field after the ERROR: prefix; the exit code is
    // 1.
    finish(1, (QStringLiteral(">STATE:ERROR:") + withoutColons(message) + QLatin1Char('\n')).toUtf8());
}

void Tunnel::send(const QByteArray& line)
{
    // Once the client has gone, nothing is sent and nothing fails.
    if (management_.state() != QAbstractSocket::ConnectedState)
        return;
    management_.write(line);
    management_.flush();
}

// Tears down in reverse of setUp, then exits the event loop. finishing_ makes any later call do
// nothing, such as a signal that arrives during a failure.
void Tunnel::finish(int exitCode, const QByteArray& stateLine)
{
    if (finishing_)
        return;
    finishing_ = true;
    handshakeTimer_.stop();
    transferTimer_.stop();
    if (!stateLine.isEmpty()) {
        send(stateLine);
        // Waits up to 1 s so the state line leaves before the process exits.
        if (management_.state() == QAbstractSocket::ConnectedState && management_.bytesToWrite() > 0)
            management_.waitForBytesWritten(1000);
    }
    // wireguard-go removes its interface as it ends; deleting it first only makes it complain.
    if (wireguardGo_.state() != QProcess::NotRunning) {
        // SIGTERM first, then a kill if wireguard-go is still running after 5 s.
        wireguardGo_.terminate();
        if (!wireguardGo_.waitForFinished(5000)) {
            wireguardGo_.kill();
            wireguardGo_.waitForFinished(1000);
        }
    }
    QString ignored;
    // Errors are ignored, since wireguard-go normally takes the interface with it; this removes
    // only an interface left behind.
    if (interfaceMade_)
        run(QStringLiteral("ip"), {QStringLiteral("link"), QStringLiteral("del"), interface_}, nullptr, &ignored);
    // Deletes only a route that keepOutOfTunnel added itself, never one that existed before.
    if (!endpointRoute_.isEmpty())
        run(QStringLiteral("ip"), QStringList{QStringLiteral("route"), QStringLiteral("del")} + endpointRoute_, nullptr, &ignored);
    removeAdapter();
    // Only our own pid file: a newer instance may have taken its place.
    QFile pidFile(pidPath_);
    // Compares the stored pid with our own before removing the file.
    if (pidFile.open(QIODevice::ReadOnly) && pidFile.readAll().trimmed().toLongLong() == ::getpid()) {
        pidFile.close();
        pidFile.remove();
    }
    log_.write(QStringLiteral("stopped"));
    // Dropping the socket's connections to this object keeps its disconnected handler from logging
    // "the tunnel stays" while the tunnel is going away.
    management_.disconnect(this);
    management_.disconnectFromHost();
    // app.exec() in main returns this code.
    QCoreApplication::exit(exitCode);
}
