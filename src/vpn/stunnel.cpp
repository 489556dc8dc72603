/*
 * Runs the stunnel program as a child process for one server. start() stops any earlier run,
 * checks the host, writes a configuration from a built-in template into the data folder and
 * launches the program with that file as its only argument. The merged output is scanned for the
 * readiness line, which emits started(true) once per run. An end or a failed launch before that
 * emits started(false), unless stop() asked for it. The configuration file is deleted once stunnel
 * reports ready, ends or fails to start, and again before each write.
 */
#include "stunnel.h"

#include "config_resources.h"
#include "vpn_client.h"
#include "base/application_paths.h"
#include "base/utils.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace {
const char templateResource[] = ":/resources/config/stunnel.conf";
} // namespace

Stunnel::Stunnel(QObject* parent)
    : QObject(parent)
{
    initConfigResources();
    setObjectName(QStringLiteral("Stunnel"));
    // Merged channels put stunnel's error output into the same stream that onReadyRead() scans, so
    // the readiness line is found whichever stream it is written to.
    process.setProcessChannelMode(QProcess::MergedChannels);
    connect(&process, &QProcess::readyRead, this, &Stunnel::onReadyRead);
    connect(&process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), this, &Stunnel::onFinished);
    connect(&process, &QProcess::errorOccurred, this, &Stunnel::onErrorOccurred);
}

Stunnel::~Stunnel()
{
    // Destruction stops a running process and waits up to 30 seconds for it to end.
    stop();
}

QString Stunnel::executablePath()
{
    // For example, the application folder plus "/stunnel/bin/" and the platform's executable name
    // for stunnel, with native separators.
    return QDir::toNativeSeparators(QStringLiteral("%1/stunnel/bin/%2").arg(QCoreApplication::applicationDirPath(), Utils::executableName(QStringLiteral("stunnel"), false)));
}

QString Stunnel::configFilePath()
{
    return QDir::toNativeSeparators(ApplicationPaths::dataPath() + QStringLiteral("/stunnel.conf"));
}

// Plain text replacement: every "<HOSTNAME>" gets the host and every "<ADVANCED_OPTIONS>" is
// emptied. The host is not checked here; start() does that before any write.
QString Stunnel::configText(const QString& templateText, const QString& host)
{
    QString text = templateText;
    text.replace(QStringLiteral("<HOSTNAME>"), host);
    text.replace(QStringLiteral("<ADVANCED_OPTIONS>"), QString());
    return text;
}

bool Stunnel::writeConfig(const QString& host)
{
    QFile resource{QLatin1String(templateResource)};
    if (!resource.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << objectName() + QStringLiteral(": Can't open stunnel resource file!");
        return false;
    }
    // The template is read and filled in before the old file is removed, so a template that cannot
    // be opened leaves the previous file where it was.
    const QString text = configText(QString::fromUtf8(resource.readAll()), host);

    const QString path = configFilePath();
    // The previous file goes first, so a file that cannot then be opened for writing leaves no
    // configuration behind.
    removeConfig();
    Utils::ensureFolder(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        qWarning().noquote() << objectName() + QStringLiteral(": Can't open stunnel file for writing!");
        return false;
    }
    QTextStream stream(&file);
    stream << text;
    stream.flush();
    file.close();
    // Success needs a non-empty file on disk, so an empty text also counts as a failure.
    return QFileInfo(path).size() > 0;
}

// Once stunnel has read it, or will never read it, the server's name does not stay on disk.
void Stunnel::removeConfig()
{
    QFile::remove(configFilePath());
}

bool Stunnel::start(const QString& host)
{
    // Stopping sets the old run's stopping flag, so its end emits no started(false). Both flags
    // are reset only after the new configuration is written.
    stop();
    // The host goes into the configuration as it is: a line break would add directives.
    if (!VpnClient::isUsableServerAddress(host)) {
        qWarning().noquote() << objectName() + QStringLiteral(": Refused a server address that is no host name or IP address");
        return false;
    }
    if (!writeConfig(host))
        return false;
    // Reset for each run so that the readiness line is reported once per run.
    reportedReady = false;
    stopping = false;
    // A true result only means the launch was requested. A launch that fails is reported later
    // through onErrorOccurred().
    process.start(executablePath(), {configFilePath()}, QIODevice::ReadWrite);
    qInfo().noquote() << objectName() + QStringLiteral(": Process started with args: '%1', '%2'").arg(executablePath(), configFilePath());
    return true;
}

void Stunnel::stop()
{
    // When no process runs this does nothing, which makes the destructor's call a no-op after a
    // normal end.
    if (process.state() == QProcess::NotRunning)
        return;
    qInfo().noquote() << objectName() + QStringLiteral(": Stop process");
    stopping = true;
    // close() kills the process and closes its channels. The wait of up to 30 seconds lets
    // onFinished() run before start() writes a new configuration.
    process.close();
    process.waitForFinished(30000);
}

void Stunnel::onReadyRead()
{
    const QString output = QString::fromUtf8(process.readAll());
    // After the first match, later output is read and dropped without being checked.
    if (reportedReady || !output.contains(QLatin1String("Configuration successful")))
        return;
    qInfo().noquote() << objectName() + QStringLiteral(": Configuration successful");
    // stunnel has read its configuration by now, so the file is deleted.
    removeConfig();
    reportedReady = true;
    emit started(true);
}

void Stunnel::onFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    qInfo().noquote() << objectName() + QStringLiteral(": Process finished with exit code '%1' and status '%2'").arg(exitCode).arg(int(exitStatus));
    removeConfig();
    // Ending before it was ready leaves the attempt without a tunnel: say so.
    if (!reportedReady && !stopping)
        emit started(false);
    emit finished();
}

void Stunnel::onErrorOccurred(QProcess::ProcessError error)
{
    // Only FailedToStart comes without a later finished(); other errors are followed by
    // onFinished(), which does the reporting.
    if (error != QProcess::FailedToStart)
        return;
    qWarning().noquote() << objectName() + QStringLiteral(": Process failed to start: ") + process.errorString();
    removeConfig();
    emit started(false);
}
