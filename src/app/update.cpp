/*
 * Runs the installer's maintenance program in two ways: checkForUpdates starts it as a child
 * process with "--checkupdates" and checkForUpdatesProcessFinished parses its output through
 * newVersionFromOutput, reporting with newVersionIsAvailable, while startUpdater launches it
 * detached with "--updater". Both do nothing once setUpdaterAllowed has turned the updater off.
 */
#include "update.h"

#include "installation.h"
#include "base/utils.h"

#include <QDebug>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>

Update::Update(QObject* parent, const QString& maintenanceToolPath)
    : QObject(parent)
    , toolPath(maintenanceToolPath.isEmpty() ? Installation::maintenanceToolPath() : maintenanceToolPath)
{
    setObjectName(QStringLiteral("Update"));
}

void Update::setUpdaterAllowed(bool allowed)
{
    allowUpdater = allowed;
}

void Update::checkForUpdates()
{
    if (!allowUpdater)
        return;
    if (!QFile::exists(toolPath)) {
        qWarning().noquote() << objectName() + QStringLiteral(": Disabled, '%1' does not exists").arg(toolPath);
        return;
    }
    checkProcess = new QProcess(this);
    checkProcess->setObjectName(QStringLiteral("checkProcess"));
    // Merged channels make readAll return standard error too, so the "no updates" text is found
    // wherever the program writes it.
    checkProcess->setProcessChannelMode(QProcess::MergedChannels);
    connect(checkProcess, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            &Update::checkForUpdatesProcessFinished);
    checkProcess->start(toolPath, {QStringLiteral("--checkupdates")});
    // The program can hang on a dead network; nobody waits for it longer than this.
    QProcess* process = checkProcess;
    // The timer is bound to the process object, so it is dropped along with that process if it is
    // destroyed first.
    QTimer::singleShot(killDelayMs, process, [process] { process->kill(); });
}

void Update::checkForUpdatesProcessFinished()
{
    // A replaced check may still finish; its own output counts.
    auto* process = qobject_cast<QProcess*>(sender());
    if (!process)
        process = checkProcess;
    // A crashed or killed run emits nothing; a normal exit always emits, with an empty version
    // when none is offered.
    if (!process || process->exitStatus() != QProcess::NormalExit)
        return;
    const QString version = newVersionFromOutput(QString::fromUtf8(process->readAll()));
    if (!version.isEmpty())
        qInfo().noquote() << objectName() + QStringLiteral(": New version is available: ") + version;
    else
        qInfo().noquote() << objectName() + QStringLiteral(": There are currently no updates available");
    emit newVersionIsAvailable(version);
}

QString Update::newVersionFromOutput(const QString& output)
{
    if (output.contains(QLatin1String("There are currently no updates available")))
        return QString();
    static const QRegularExpression versionPattern(QStringLiteral("version=\"[\\d,\\.]+\""));
    // Output holding version="1.2.3" matches that whole token, and the two removals leave 1.2.3;
    // no match leaves an empty string.
    QString version = versionPattern.match(output).captured(0);
    version.remove(QStringLiteral("version="));
    version.remove(QLatin1Char('"'));
    return version;
}

void Update::startUpdater()
{
    if (!allowUpdater)
        return;
    qint64 pid = 0;
    const bool started = QProcess::startDetached(toolPath, {QStringLiteral("--updater")}, QString(), &pid);
    qInfo().noquote() << objectName()
            + QStringLiteral(": Maintenance tool started in update mode: %1, pid: %2").arg(Utils::boolText(started)).arg(pid);
}
