#include "private_file.h"

#include <QDebug>
#include <QDir>
#include <QFile>

#ifdef Q_OS_WIN
#include <QFileDevice>
#else
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace PrivateFile {

#ifdef Q_OS_WIN
bool write(const QString& path, const QByteArray& content)
{
    // The folder's access list decides here; the file starts without a trace of others' bits.
    QFile file(path);
    if (file.exists() || !file.open(QIODevice::NewOnly | QIODevice::WriteOnly)) {
        qWarning().noquote() << QStringLiteral("PrivateFile: Cannot create '%1'").arg(path);
        return false;
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return file.write(content) == content.size();
}
#else
bool write(const QString& path, const QByteArray& content)
{
    const QByteArray name = QFile::encodeName(path);
    // O_EXCL with O_NOFOLLOW: a file or link someone left at the path is never written through.
    const int descriptor = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) {
        qWarning().noquote() << QStringLiteral("PrivateFile: Cannot create '%1': %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    // The umask may only take bits away; make the mode exactly owner read and write.
    bool written = ::fchmod(descriptor, S_IRUSR | S_IWUSR) == 0;
    qint64 done = 0;
    while (written && done < content.size()) {
        const ssize_t count = ::write(descriptor, content.constData() + done, size_t(content.size() - done));
        if (count < 0 && errno == EINTR)
            continue;
        written = count > 0;
        if (written)
            done += count;
    }
    if (::close(descriptor) != 0)
        written = false;
    if (!written)
        qWarning().noquote() << QStringLiteral("PrivateFile: Cannot write '%1'").arg(path);
    return written;
}
#endif

bool ensureFolder(const QString& path)
{
    if (!QDir().mkpath(path)) {
        qWarning().noquote() << QStringLiteral("PrivateFile: Cannot create the folder '%1'").arg(path);
        return false;
    }
    return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace PrivateFile
