/*
 * Runs a WebSocket server on IPv4 loopback that takes text commands from clients and starts, stops
 * or kills programs on their behalf. A start command is split into quoted tokens, and the program
 * path is resolved and checked to lie inside the application folder and be an executable file
 * before it is launched as a QProcess. Each launched process is kept in `running`, keyed by the
 * process, until it fails to start or finishes. Each process's signals turn into "started:",
 * "output:" and "finished:" events, which go to every connected client as newline-ended text
 * frames. Stop and kill find their targets by name among `running`, so they reach each run under
 * that name.
 */
#include "vpn_service.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QWebSocket>
#include <QWebSocketCorsAuthenticator>
#include <QWebSocketServer>

#include <csignal>

namespace {

// These are the second field of a refusing "started:0,<code>,<name>" event: malformedCommand when
// the command line cannot be split, accessDenied for a failed path or file check, and
// failedToStart when QProcess cannot run the program.
const int malformedCommand = 2;
const int accessDenied = 5;
const int failedToStart = 1;

// Programs start with SIGPIPE ignored (QProcess resets it in the child): a program writing
// output after the service is gone gets an error instead of dying.
class SigpipeIgnoringProcess : public QProcess
{
protected:
    // This runs in the child between fork and exec, so only the program's signal disposition
    // changes, not the service's.
    void setupChildProcess() override { ::signal(SIGPIPE, SIG_IGN); }
};

// The name events carry: the file name, without a Windows ".exe".
QString programName(const QString& path)
{
    // The suffix test ignores case, so "/a/wg.EXE" gives "wg", while "/a/x.exe.bak" keeps its
    // whole file name.
    QString name = QFileInfo(path).fileName();
    if (name.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        name.chop(4);
    return name;
}

// `"a" "b" ""`: each token between a pair of quotes, one blank between tokens.
bool splitCommandLine(const QString& text, QStringList* tokens)
{
    // For example, `"/f/app" "-v" ""` yields three tokens, the last one empty. A trailing or
    // doubled blank, text outside quotes, or an unclosed quote returns false. A token can never
    // hold a quote, and a true result means at least one token was appended.
    int at = 0;
    for (;;) {
        if (at >= text.size() || text.at(at) != QLatin1Char('"'))
            return false;
        const int close = text.indexOf(QLatin1Char('"'), at + 1);
        if (close < 0)
            return false;
        tokens->append(text.mid(at + 1, close - at - 1));
        at = close + 1;
        if (at == text.size())
            return true;
        if (text.at(at) != QLatin1Char(' '))
            return false;
        ++at;
    }
}

// Best guess at the program a malformed command meant, for the refusal event.
QString guessedProgram(const QString& text)
{
    // For the unsplittable `"/f/app" "-v`, dropping the leading quote and cutting at the first
    // quote or blank gives "/f/app". The unquoted `/f/app -v` gives "/f/app" too.
    QString first = text.startsWith(QLatin1Char('"')) ? text.mid(1) : text;
    const int end = first.indexOf(QRegularExpression(QStringLiteral("[\" ]")));
    return end < 0 ? first : first.left(end);
}

// "<NAME>" or "NAME".
QString bracketedName(const QString& text)
{
    // Only a name wrapped at both ends loses its brackets: "<wg>" gives "wg", while "<wg" stays as
    // it is.
    if (text.startsWith(QLatin1Char('<')) && text.endsWith(QLatin1Char('>')))
        return text.mid(1, text.size() - 2);
    return text;
}

} // namespace

// canonicalPath is empty for a folder that does not exist, so the cleaned absolute path is the
// fallback and the prefix test in start still has a folder to compare against.
VpnService::VpnService(const QString& folder, QObject* parent)
    : QObject(parent)
    // Canonical, as the programs' paths are compared in that form.
    , applicationFolder(QDir(folder).canonicalPath().isEmpty() ? QDir::cleanPath(QDir(folder).absolutePath()) : QDir(folder).canonicalPath())
    , server(new QWebSocketServer(QStringLiteral("vpn-service"), QWebSocketServer::NonSecureMode, this))
{
    // Browsers always send an Origin; the client never does. A web page must not reach us.
    connect(server, &QWebSocketServer::originAuthenticationRequired, this, [](QWebSocketCorsAuthenticator* authenticator) {
        // Connections without an Origin header are accepted. Any origin at all, even one from a
        // local page, is refused and logged.
        const bool allowed = authenticator->origin().isEmpty();
        authenticator->setAllowed(allowed);
        if (!allowed)
            qWarning().noquote() << QStringLiteral("Refused a connection with origin '%1'").arg(authenticator->origin());
    });
    connect(server, &QWebSocketServer::newConnection, this, &VpnService::onNewConnection);
}

VpnService::~VpnService()
{
    // Only a count is logged here; nothing touches the QProcess objects in running.
    if (!running.isEmpty())
        qInfo().noquote() << QStringLiteral("Leaving %1 program(s) running").arg(running.size());
}

void VpnService::appendToJournal(const QString& command)
{
    // An unset or empty variable means no journal. The file is opened in append mode for each
    // command and closed when journal goes out of scope, so each line is written before the next
    // command is handled.
    const QString path = qEnvironmentVariable("VELMORA_SERVICE_JOURNAL");
    if (path.isEmpty())
        return;
    QFile journal(path);
    // A failure to open is logged, and the command is still handled afterwards.
    if (!journal.open(QIODevice::Append | QIODevice::Text)) {
        qWarning().noquote() << QStringLiteral("Cannot write the journal %1: %2").arg(path, journal.errorString());
        return;
    }
    // One line per command: a command line never holds a line end.
    journal.write(QString(command).replace(QLatin1Char('\n'), QLatin1Char(' ')).toUtf8() + '\n');
}

bool VpnService::listen(quint16 port)
{
    if (!server->listen(QHostAddress::LocalHost, port)) {
        qCritical().noquote() << QStringLiteral("Cannot listen on 127.0.0.1:%1: %2").arg(port).arg(server->errorString());
        return false;
    }
    qInfo().noquote() << QStringLiteral("Listening on 127.0.0.1:%1, application folder %2").arg(port).arg(applicationFolder);
    return true;
}

void VpnService::onNewConnection()
{
    // This drains every pending connection, since one newConnection signal may stand for several.
    while (QWebSocket* client = server->nextPendingConnection()) {
        qInfo().noquote() << QStringLiteral("Client connected from port %1").arg(client->peerPort());
        clients.append(client);
        // Any client may send commands, and the events from send go to all clients, not only to
        // the sender.
        connect(client, &QWebSocket::textMessageReceived, this, &VpnService::onCommand);
        connect(client, &QWebSocket::disconnected, this, [this, client] {
            qInfo().noquote() << QStringLiteral("Client disconnected");
            // The socket is dropped from clients before it is deleted, so send stops writing to
            // it.
            clients.removeAll(client);
            client->deleteLater();
        });
    }
}

void VpnService::onCommand(const QString& command)
{
    qInfo().noquote() << QStringLiteral("Received: ") + command;
    appendToJournal(command);
    // Commands are matched with case; "init: connection" only produces a log line.
    const QLatin1String startPrefix("start: ");
    const QLatin1String stopPrefix("stop: ");
    if (command == QLatin1String("init: connection")) {
        qInfo().noquote() << QStringLiteral("Client session started");
    } else if (command.startsWith(startPrefix)) {
        const QString rest = command.mid(startPrefix.size());
        // "start: <kill NAME>" is a kill, not a launch. "<kill " is 6 characters and the closing
        // bracket 1, so "<kill openvpn>" (14 characters) gives "openvpn" by mid(6, 14 - 7).
        if (rest.startsWith(QLatin1String("<kill ")) && rest.endsWith(QLatin1Char('>')))
            signalProgram(rest.mid(6, rest.size() - 7), true);
        else
            start(rest);
    } else if (command.startsWith(stopPrefix)) {
        // Stop accepts the name with or without brackets and uses terminate, which sends SIGTERM
        // on Unix. Kill uses SIGKILL.
        signalProgram(bracketedName(command.mid(stopPrefix.size())), false);
    } else {
        // No event goes to clients for an unknown command, only a log line.
        qWarning().noquote() << QStringLiteral("Unknown command ignored");
    }
}

void VpnService::start(const QString& commandLine)
{
    QStringList tokens;
    // A true result from splitCommandLine guarantees one token, so first() has an element. An
    // empty program token counts as malformed.
    if (!splitCommandLine(commandLine, &tokens) || tokens.first().isEmpty()) {
        refuse(programName(guessedProgram(commandLine)), malformedCommand, QStringLiteral("malformed command line"));
        return;
    }
    // The first token is the program path, and the remaining tokens become its arguments.
    const QString path = tokens.takeFirst();
    // The event name comes from the path as sent, not the resolved one, so a link keeps the name
    // the client asked for.
    const QString name = programName(path);
    const QFileInfo info(path);
    // The checks run in order and stop at the first failure, and each failure sends a
    // "started:0,5,<name>" refusal.
    if (!info.isAbsolute()) {
        refuse(name, accessDenied, QStringLiteral("%1 is not an absolute path").arg(path));
        return;
    }
    // Where the program really is, links and ".." resolved: a link in the folder must not lead to
    // a program elsewhere. Tunnel programs live in subfolders (openvpn/<arch>/bin, wireguard/bin).
    const QString program = info.canonicalFilePath();
    if (program.isEmpty()) {
        refuse(name, accessDenied, QStringLiteral("%1 does not exist").arg(path));
        return;
    }
    // The appended slash keeps a sibling such as "/opt/app2" from passing for the folder
    // "/opt/app", and it also rules out the folder itself.
    if (!program.startsWith(applicationFolder + QLatin1Char('/'))) {
        refuse(name, accessDenied, QStringLiteral("%1 is not in the application folder").arg(path));
        return;
    }
    const QFileInfo target(program);
    // canonicalFilePath drops a trailing slash, so that slash is tested on the path as sent.
    // Directories and files without execute permission are refused.
    if (path.endsWith(QLatin1Char('/')) || !target.isFile() || !target.isExecutable()) {
        refuse(name, accessDenied, QStringLiteral("%1 is not an executable file").arg(path));
        return;
    }
    // Several runs may share a name, as on Windows: the WireGuard program's "--remove" run tells
    // its running "--add" run to stop. Stop and kill reach every run of the name.
    if (isSkipped(name, tokens)) {
        // /bin/true exits 0 under the requested name, so the client still sees the started and
        // finished events.
        qWarning().noquote() << QStringLiteral("Skipping %1 %2 (test hook): it only seems to run").arg(name, tokens.join(QLatin1Char(' ')));
        launch(QStringLiteral("/bin/true"), {}, name);
        return;
    }
    launch(program, tokens, name);
}

bool VpnService::isSkipped(const QString& name, const QStringList& arguments) const
{
    // The file is reread on every start, so a test can edit it between commands. An unset variable
    // or an unreadable file means nothing is skipped.
    const QString path = qEnvironmentVariable("VELMORA_SERVICE_SKIP");
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // A line "prog --remove" matches the arguments ["--remove", "wg0"], because mid(0, 1) is
        // ["--remove"], which equals the line's words after the name. A line holding only the name
        // matches any arguments. A line listing more words than there are arguments cannot match.
        if (!words.isEmpty() && words.first() == name && arguments.mid(0, words.size() - 1) == words.mid(1))
            return true;
    }
    return false;
}

void VpnService::launch(const QString& path, const QStringList& arguments, const QString& name)
{
    // No parent: the service's end must not delete it, since that would kill the program.
    auto* process = new SigpipeIgnoringProcess;
    process->setProgram(path);
    process->setArguments(arguments);
    // Programs run from the application folder, so any relative paths they use resolve there.
    process->setWorkingDirectory(applicationFolder);
    // With merged channels, stderr arrives through the standard output reads, so relayOutput
    // relays both as one stream.
    process->setProcessChannelMode(QProcess::MergedChannels);
    // A program that reads input gets end of file at once instead of waiting.
    process->setStandardInputFile(QProcess::nullDevice());
    // The entry is inserted before start(), so each handler below can find it. Its pid stays 0
    // until started fires.
    running.insert(process, Program{name, 0, {}});

    connect(process, &QProcess::started, this, [this, process] {
        const auto found = running.find(process);
        if (found == running.end())
            return;
        Program& program = *found;
        // The pid is known only once started fires, so a stop that comes earlier logs pid 0.
        program.pid = process->processId();
        qInfo().noquote() << QStringLiteral("Started %1, pid %2").arg(program.name).arg(program.pid);
        // A success event looks like "started:4242,0,openvpn".
        send(QStringLiteral("started:%1,0,%2").arg(program.pid).arg(program.name));
    });
    connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
        // Only a failed start is handled here; a program that runs and ends is reported by the
        // finished handler.
        if (error != QProcess::FailedToStart)
            return;
        // The entry is taken out here, as no finished signal follows a failed start.
        const QString name = running.take(process).name;
        qWarning().noquote() << QStringLiteral("Cannot start %1: %2").arg(name, process->errorString());
        // This sends pid 0 and code 1, in the same shape as a refusal.
        send(QStringLiteral("started:0,%1,%2").arg(failedToStart).arg(name));
        process->deleteLater();
    });
    connect(process, &QProcess::readyReadStandardOutput, this, [this, process] { relayOutput(process, false); });
    connect(process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this,
            [this, process](int exitCode, QProcess::ExitStatus status) {
                // Output is flushed before the entry is taken, because relayOutput returns early
                // for a process that is no longer in running.
                relayOutput(process, true);
                const Program program = running.take(process);
                // A program ended by a signal reports 128 + the signal, as a shell would.
                const int code = status == QProcess::CrashExit ? 128 + exitCode : exitCode;
                qInfo().noquote() << QStringLiteral("%1 (pid %2) ended with %3").arg(program.name).arg(program.pid).arg(code);
                // This produces an event such as "finished:4242,143,openvpn".
                send(QStringLiteral("finished:%1,%2,%3").arg(program.pid).arg(code).arg(program.name));
                // deleteLater is needed because this code runs inside one of the process's own
                // signals.
                process->deleteLater();
            });

    qInfo().noquote() << QStringLiteral("Starting %1 %2").arg(path, arguments.join(QLatin1Char(' ')));
    process->start();
}

void VpnService::signalProgram(const QString& name, bool kill)
{
    // Each run under the name is signalled, in hash order, which is unspecified.
    const QList<QProcess*> processes = processesNamed(name);
    if (processes.isEmpty()) {
        qWarning().noquote() << QStringLiteral("No program running under the name '%1'").arg(name);
        return;
    }
    for (QProcess* process : processes) {
        // A run whose started signal has not arrived yet shows pid 0 here.
        qInfo().noquote() << QStringLiteral("%1 %2 (pid %3)").arg(kill ? QStringLiteral("Killing") : QStringLiteral("Stopping"), name).arg(running.value(process).pid);
        if (kill)
            process->kill();
        else
            process->terminate();
    }
}

void VpnService::relayOutput(QProcess* process, bool flush)
{
    // A call for a process already taken out of running does nothing.
    auto found = running.find(process);
    if (found == running.end())
        return;
    QByteArray& pending = found->partialLine;
    // Bytes are kept until a newline arrives, so a line split across two reads still goes out as
    // one event.
    pending += process->readAllStandardOutput();
    int end;
    while ((end = pending.indexOf('\n')) >= 0) {
        QByteArray line = pending.left(end);
        pending.remove(0, end + 1);
        // A CRLF ending loses its CR. For example, pending "a\r\nb" sends "output:openvpn,a" and
        // keeps "b" for later.
        if (line.endsWith('\r'))
            line.chop(1);
        send(QStringLiteral("output:%1,%2").arg(found->name, QString::fromUtf8(line)));
    }
    // On finish, the unterminated tail ("b" in the example above) goes out as a line of its own.
    if (flush && !pending.isEmpty()) {
        send(QStringLiteral("output:%1,%2").arg(found->name, QString::fromUtf8(pending)));
        pending.clear();
    }
}

void VpnService::refuse(const QString& name, int code, const QString& reason)
{
    qWarning().noquote() << QStringLiteral("Refused to start '%1': %2").arg(name, reason);
    // A refusal has the same shape as a failed start, pid 0 and then the code, as in
    // "started:0,5,openvpn".
    send(QStringLiteral("started:0,%1,%2").arg(code).arg(name));
}

void VpnService::send(const QString& event)
{
    qInfo().noquote() << QStringLiteral("Sent: ") + event;
    // Each event becomes one newline-ended text frame. With no clients connected, it is only
    // logged.
    const QString frame = event + QLatin1Char('\n');
    for (QWebSocket* client : qAsConst(clients))
        client->sendTextMessage(frame);
}

QList<QProcess*> VpnService::processesNamed(const QString& name) const
{
    QList<QProcess*> processes;
    for (auto it = running.cbegin(); it != running.cend(); ++it) {
        if (it->name == name)
            processes.append(it.key());
    }
    return processes;
}
