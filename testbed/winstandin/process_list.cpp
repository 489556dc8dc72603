#include "process_list.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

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

qint64 parentId(const QString& processDir)
{
    QFile file(processDir + QStringLiteral("/stat"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // "pid (comm) state ppid ...": the name may hold blanks and parentheses, so look after the last ')'.
    const QByteArray stat = file.readAll();
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() : 0;
}

// With VELMORA_WINSTANDIN_PROCESS_ROOT set, only that process and its descendants count as running,
// so that tests running side by side do not see each other's programs.
QList<Process> withinRoot(const QList<Process>& processes, const QHash<qint64, qint64>& parents)
{
    bool valid = false;
    const qint64 root = qEnvironmentVariable("VELMORA_WINSTANDIN_PROCESS_ROOT").toLongLong(&valid);
    if (!valid)
        return processes;
    QList<Process> kept;
    for (const Process& process : processes) {
        qint64 id = process.id;
        for (int depth = 0; id > 1 && id != root && depth < 4096; ++depth)
            id = parents.value(id);
        if (id == root)
            kept.append(process);
    }
    return kept;
}

} // namespace

QList<Process> running()
{
    QList<Process> processes;
    QHash<qint64, qint64> parents;
    const QDir proc(QStringLiteral("/proc"));
    for (const QString& entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool numeric = false;
        const qint64 id = entry.toLongLong(&numeric);
        if (!numeric)
            continue;
        const QString dir = proc.filePath(entry);
        parents.insert(id, parentId(dir));
        // The link needs the right to trace the process; comm is cut to 15 characters, so it comes last.
        QString name = executableName(dir);
        if (name.isEmpty())
            name = commandLineName(dir);
        if (name.isEmpty())
            name = shortName(dir);
        if (!name.isEmpty())
            processes.append({id, name});
    }
    return withinRoot(processes, parents);
}

} // namespace ProcessList
