#include "single_instance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QtEndian>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {

const int headerSize = 4;
const quint32 maxMessageSize = 64 * 1024;
const char acknowledgement = '\x06';

QString userIdentity()
{
#ifdef Q_OS_UNIX
    return QString::number(::getuid());
#else
    return qEnvironmentVariable("USERDOMAIN") + QLatin1Char('\\') + qEnvironmentVariable("USERNAME");
#endif
}

QString sessionIdentity()
{
#ifdef Q_OS_WIN
    return qEnvironmentVariable("SESSIONNAME");
#else
    return qEnvironmentVariable("XDG_SESSION_ID");
#endif
}

// Brand, user and session in a name that is safe for files and pipes.
QString instanceKey(const QString& appId)
{
    const QByteArray identity = (appId + QLatin1Char('\n') + userIdentity() + QLatin1Char('\n') + sessionIdentity()).toUtf8();
    const QByteArray hash = QCryptographicHash::hash(identity, QCryptographicHash::Sha256).toHex().left(16);
    return QStringLiteral("%1-%2").arg(appId.toLower(), QString::fromLatin1(hash));
}

// A folder only this user can write to, so that nobody else can hold the lock or the socket.
QString privateFolder()
{
#ifdef Q_OS_UNIX
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty() && QDir().mkpath(runtime))
        return runtime;
#endif
    return QDir::tempPath();
}

QString serverNameFor(const QString& key)
{
#ifdef Q_OS_WIN
    return key;
#else
    return privateFolder() + QLatin1Char('/') + key + QStringLiteral(".socket");
#endif
}

} // namespace

SingleInstance::SingleInstance(const QString& appId, QObject* parent)
    : QObject(parent)
    , key(instanceKey(appId))
    , lockFileName(privateFolder() + QLatin1Char('/') + key + QStringLiteral(".lock"))
    , lock(lockFileName)
{
    setObjectName(QStringLiteral("SingleInstance"));
    // Only a dead holder makes the lock stale, never its age: the first instance runs for days.
    lock.setStaleLockTime(0);
    if (lock.tryLock(0)) {
        primary = true;
        const QString name = serverNameFor(key);
        // No other primary can be listening while we hold the lock: what is there was left behind.
        QLocalServer::removeServer(name);
        server.setSocketOptions(QLocalServer::UserAccessOption);
        connect(&server, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
        if (!server.listen(name))
            qWarning().noquote() << objectName() + QStringLiteral(": Cannot listen for other instances: %1").arg(server.errorString());
    } else if (lock.error() == QLockFile::LockFailedError) {
        qInfo().noquote() << objectName() + QStringLiteral(": Another instance is running");
    } else {
        // Refusing to start would leave the user with no client at all.
        primary = true;
        qWarning().noquote() << objectName() + QStringLiteral(": Cannot create '%1', not guarding against other instances").arg(lockFileName);
    }
}

bool SingleInstance::sendMessage(const QString& message, int timeoutMs)
{
    if (primary)
        return false;
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    // The primary may hold the lock a moment before it listens.
    for (;;) {
        socket.connectToServer(serverNameFor(key));
        if (socket.waitForConnected(int(deadline.remainingTime())))
            break;
        if (deadline.hasExpired()) {
            qWarning().noquote() << objectName() + QStringLiteral(": Cannot reach the running instance: %1").arg(socket.errorString());
            return false;
        }
        QThread::msleep(quint64(qMin<qint64>(50, deadline.remainingTime())));
    }
    const QByteArray payload = message.toUtf8();
    QByteArray frame(headerSize, Qt::Uninitialized);
    qToBigEndian<quint32>(quint32(payload.size()), frame.data());
    frame.append(payload);
    socket.write(frame);
    // Waiting for the answer sends the frame as well.
    if (!socket.waitForReadyRead(int(deadline.remainingTime())) || socket.read(1) != QByteArray(1, acknowledgement)) {
        qWarning().noquote() << objectName() + QStringLiteral(": The running instance did not take the message");
        return false;
    }
    return true;
}

void SingleInstance::onNewConnection()
{
    while (QLocalSocket* socket = server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readMessage(socket); });
    }
}

void SingleInstance::readMessage(QLocalSocket* socket)
{
    if (socket->bytesAvailable() < headerSize)
        return;
    const quint32 size = qFromBigEndian<quint32>(socket->peek(headerSize).constData());
    if (size > maxMessageSize) {
        qWarning().noquote() << objectName() + QStringLiteral(": Dropped a message of %1 bytes from another instance").arg(size);
        socket->abort();
        return;
    }
    if (socket->bytesAvailable() < headerSize + qint64(size))
        return;
    socket->read(headerSize);
    const QString message = QString::fromUtf8(socket->read(size));
    socket->write(&acknowledgement, 1);
    socket->flush();
    emit messageReceived(message);
}
