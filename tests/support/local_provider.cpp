/*
 * Starts the Python provider script from the source tree on a port the system picks and reads its
 * first output lines to learn that port and, when asked for, a DNS port. Tests then steer the
 * running provider through files in its state folder: setFault and clearFaults rewrite
 * faults.json, and feedbackUploads lists the upload folders it creates. askResponder sends one UDP
 * query to the DNS port.
 */
#include "local_provider.h"

#include <QCollator>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QNetworkDatagram>
#include <QSaveFile>
#include <QtGlobal>
#include <QUdpSocket>

#include <algorithm>

LocalProvider::~LocalProvider()
{
    // Same order as stop in TiedProcess: SIGTERM, then SIGKILL after five seconds.
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished();
    }
}

bool LocalProvider::start(const QStringList& arguments)
{
    // The state folder is passed to the provider and holds every file this class reads or writes.
    if (!state.isValid()) {
        qWarning("LocalProvider: no state folder");
        return false;
    }
    // Errors go to the test's own output only when asked for.
    if (qEnvironmentVariableIsSet("VELMORA_PROVIDER_VERBOSE"))
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    else
        process.setStandardErrorFile(QProcess::nullDevice());
    // "--port 0" lets the system pick a free port, which the provider reports on its first line.
    const QStringList command{QStringLiteral(VELMORA_SOURCE_DIR "/testbed/provider/provider.py"), QStringLiteral("--port"),
                              QStringLiteral("0"), QStringLiteral("--state-dir"), state.path()};
    process.start(QStringLiteral("/usr/bin/python3"), command + arguments);

    // One ten-second budget for both report lines.
    const QDeadlineTimer deadline(10000);
    while (!process.canReadLine() && process.state() != QProcess::NotRunning && !deadline.hasExpired())
        process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
    const QList<QByteArray> words = process.readLine().trimmed().split(' ');
    // The line must have three words beginning with "listening"; the third is the port, so a third
    // word "43817" gives 43817.
    bool ok = words.size() == 3 && words.at(0) == "listening";
    if (ok)
        listenPort = words.at(2).toUShort(&ok);
    // The second line, "dns" and a port, comes only when a DNS port was asked for.
    if (ok && arguments.contains(QStringLiteral("--dns-port"))) {
        while (!process.canReadLine() && process.state() != QProcess::NotRunning && !deadline.hasExpired())
            process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
        const QList<QByteArray> dns = process.readLine().trimmed().split(' ');
        ok = dns.size() == 3 && dns.at(0) == "dns";
        if (ok)
            responderPort = dns.at(2).toUShort(&ok);
    }
    // A port of 0 counts as failure; listenPort is reset so host() shows port 0 after a failed
    // start.
    if (!ok || listenPort == 0) {
        qWarning("LocalProvider: did not come up (%s); set VELMORA_PROVIDER_VERBOSE to see why",
                 qPrintable(process.errorString()));
        listenPort = 0;
        return false;
    }
    return true;
}

QString LocalProvider::host() const
{
    return QStringLiteral("localhost:%1").arg(listenPort);
}

void LocalProvider::setFault(const QString& path, const QJsonObject& rule)
{
    // A new rule for the same path replaces the old one; the whole set is rewritten each time.
    faults.insert(path, rule);
    writeFaults();
}

void LocalProvider::clearFaults()
{
    faults = QJsonObject();
    writeFaults();
}

void LocalProvider::writeFaults()
{
    // Atomic, so the provider never reads half a file.
    QSaveFile file(stateDir() + QStringLiteral("/faults.json"));
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(faults).toJson()) < 0 || !file.commit())
        qWarning("LocalProvider: cannot write %s", qPrintable(file.fileName()));
}

QStringList LocalProvider::feedbackUploads() const
{
    const QDir root(stateDir() + QStringLiteral("/feedback"));
    // Numeric collation puts folder "10" after "9", so the list follows the numbers.
    QStringList names = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCollator numeric;
    numeric.setNumericMode(true);
    std::sort(names.begin(), names.end(), numeric);
    QStringList folders;
    for (const QString& name : names)
        folders.append(root.filePath(name));
    return folders;
}

bool LocalProvider::askResponder(const QString& name) const
{
    QByteArray query = QByteArray::fromHex("beef01000001000000000000");
    for (const QString& label : name.split(QLatin1Char('.')))
        query += char(label.size()) + label.toLatin1();
    query += QByteArray::fromHex("0000010001");
    QUdpSocket socket;
    socket.writeDatagram(query, QHostAddress::LocalHost, responderPort);
    // An answer counts when it arrives within five seconds and begins with the same two bytes the
    // query began with.
    return socket.waitForReadyRead(5000) && socket.receiveDatagram().data().startsWith("\xbe\xef");
}
