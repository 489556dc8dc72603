#include "process_list.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <climits>
#include <unistd.h>

namespace ProcessList {

namespace {

QString executableName(const QString& processDir)
{
    char target[PATH_MAX];
    const ssize_t length = ::readlink(QFile::encodeName(processDir + QStringLiteral("/exe")).constData(), target, sizeof(target) - 1);
    if (length <= 0)
        return QString();
    QString path = QFile::decodeName(QByteArray(target, int(length)));
    const QLatin1String deleted(" (deleted)");
    if (path.endsWith(deleted))
        path.chop(deleted.size());
    return QFileInfo(path).fileName();
}

QString commandLineName(const QString& processDir)
{
    QFile file(processDir + QStringLiteral("/cmdline"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray commandLine = file.readAll();
    return QFileInfo(QFile::decodeName(commandLine.left(commandLine.indexOf('\0')))).fileName();
}

QString shortName(const QString& processDir)
{
    QFile file(processDir + QStringLiteral("/comm"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLocal8Bit(file.readAll()).trimmed();
}

} // namespace

QList<Process> running()
{
    QList<Process> processes;
    const QDir proc(QStringLiteral("/proc"));
    for (const QString& entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool numeric = false;
        const qint64 id = entry.toLongLong(&numeric);
        if (!numeric)
            continue;
        const QString dir = proc.filePath(entry);
        // The link needs the right to trace the process; comm is cut to 15 characters, so it comes last.
        QString name = executableName(dir);
        if (name.isEmpty())
            name = commandLineName(dir);
        if (name.isEmpty())
            name = shortName(dir);
        if (!name.isEmpty())
            processes.append({id, name});
    }
    return processes;
}

} // namespace ProcessList
