/*
 * Routes every Qt message of the process into one log file. instance() builds a single logger from
 * the target chosen by useTarget(), and initialize() creates the folder, prunes old logs, opens
 * the file and installs handleMessage(). handleMessage() forwards each message to write() on the
 * active logger, which shortens and filters it, appends it under a mutex until the size cap,
 * optionally echoes it to standard output and emits it. The destructor puts the previous handler
 * back.
 */
#include "logger.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>
#include <QUrl>

#include <cstdio>

namespace {
// Read once, by the first instance() call; a useTarget() call after that does not change the
// logger.
LogTarget chosenTarget = LogTarget::client();
// The logger whose file receives the process's messages.
Logger* activeLogger = nullptr;
} // namespace

void Logger::useTarget(const LogTarget& target)
{
    chosenTarget = target;
}

Logger* Logger::instance()
{
    // Built once from the target of that moment; initialize() runs on every call but returns at
    // once after a success, so a failed open is retried.
    static Logger* logger = new Logger(chosenTarget);
    logger->initialize();
    return logger;
}

Logger::Logger(const LogTarget& target, QObject* parent)
    : QObject(parent)
    , folderName(target.folderName)
    , target(target)
{
    setObjectName(QStringLiteral("Logger"));
}

Logger::~Logger()
{
    if (activeLogger == this) {
        qInstallMessageHandler(previousHandler);
        activeLogger = nullptr;
    }
}

QString Logger::baseFolder() const
{
    return target.baseFolder ? target.baseFolder() : QString();
}

bool Logger::initialize()
{
    if (initialized)
        return true;

    const QString base = baseFolder();
    QDir dir(base);
    // An empty base folder, or a folder that is neither present nor creatable, leaves the logger
    // uninitialized.
    if (base.isEmpty() || (!dir.exists(folderName) && !dir.mkpath(folderName))) {
        qWarning().noquote() << objectName() + QStringLiteral(": Log folder does not exists or cannot be created: ") + base + QStringLiteral(", ") + folderName;
        return false;
    }
    if (!dir.cd(folderName)) {
        qWarning().noquote() << objectName() + QStringLiteral(": Cannot change path to log folder: ") + base + QStringLiteral(", ") + folderName;
        return false;
    }

    pruneOldFiles(dir.path());
    ignoredMessages = QStringList{QStringLiteral("Retrying to obtain clipboard.")};

    if (target.timeStampedFile)
        fileName = QStringLiteral("%1-app.%2").arg(QDateTime::currentDateTime().toString(fileNameTimeFormat), suffix);
    else
        fileName = QStringLiteral("%1.%2").arg(QFileInfo(QCoreApplication::applicationFilePath()).baseName(), suffix);
    // Tab-separated time, type and message; write() formats each line with this pattern through
    // qFormatLogMessage().
    qSetMessagePattern(QStringLiteral("%{time %1}\t%{type}%2%{message}").arg(timeFormat, QStringLiteral("\t")));

    file.setFileName(dir.filePath(fileName));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return false;

    stream.setDevice(&file);
    stream.setCodec("UTF-8");
    // Starts from the size already on disk, so an appended file counts its earlier runs toward
    // maxFileBytes.
    fileBytes = file.size();
    fileFull = false;
    initialized = true;
    activeLogger = this;
    // A handler that is already handleMessage is not kept, so the destructor never reinstalls it.
    QtMessageHandler previous = qInstallMessageHandler(handleMessage);
    if (previous != handleMessage)
        previousHandler = previous;
    folderPath = dir.path();
    return true;
}

// Keeps the newest maxLogFiles - 1 files whose complete suffix is "log", so that with the
// new file there are at most maxLogFiles. Other files are left alone.
void Logger::pruneOldFiles(const QString& folder) const
{
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Time);
    int count = 0;
    for (const QFileInfo& info : files) {
        if (info.completeSuffix() != suffix)
            continue;
        // Files come newest first, so every log from the maxLogFiles-th on is removed: with 10,
        // the nine newest stay.
        if (++count >= maxLogFiles)
            QFile::remove(info.absoluteFilePath());
    }
}

QString Logger::logFilePath() const
{
    const QString base = baseFolder();
    QDir dir(base);
    if (base.isEmpty() || !dir.cd(folderName)) {
        qWarning().noquote() << objectName() + QStringLiteral(": Log folder doesn't exist or cannot be accessed: ") + base;
        return QString();
    }
    return dir.filePath(fileName);
}

void Logger::qmlLog(const QString& objectName, const QString& message)
{
    qInfo().noquote().nospace() << objectName << ": " << message;
}

void Logger::openLogFolder()
{
    const QString text = QStringLiteral("file:///") + folderPath;
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folderPath)))
        qWarning().noquote() << objectName() + QStringLiteral(": Can't open openUrl ") + text;
}

void Logger::handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Messages that arrive before a successful initialize(), or after the active logger is
    // destroyed, are dropped here.
    if (activeLogger)
        activeLogger->write(type, context, message);
}

void Logger::write(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    QString simplified = message.simplified();
    if (simplified.isEmpty())
        return;
    // Example: a 5000-character line keeps 4096 characters and gains " [904 characters cut]".
    if (simplified.size() > maxLineChars) {
        const int cut = simplified.size() - maxLineChars;
        simplified.truncate(maxLineChars);
        simplified += QStringLiteral(" [%1 characters cut]").arg(cut);
    }
    // Matched against the raw message, not the shortened one.
    for (const QString& ignored : qAsConst(ignoredMessages)) {
        if (message.contains(ignored))
            return;
    }

    const QString line = qFormatLogMessage(type, context, simplified);
    {
        // Qt's own threads may log too; lines must not interleave.
        QMutexLocker locker(&writeMutex);
        if (!fileFull) {
            const QByteArray bytes = line.toUtf8();
            // The +1 is the line break, and sizes are counted in UTF-8 bytes. The first line that
            // would pass the cap is replaced by one notice, and fileFull stops all later file
            // writes.
            if (fileBytes + bytes.size() + 1 > maxFileBytes) {
                fileFull = true;
                stream << QStringLiteral("The log file reached %1 MiB; further lines are not written").arg(maxFileBytes / (1024 * 1024)) << '\n';
            } else {
                fileBytes += bytes.size() + 1;
                stream << line << '\n';
            }
            stream.flush();
        }
        // Standard output still gets every line after the file is full.
        if (target.echoToStandardOutput) {
            const QByteArray bytes = line.toUtf8() + '\n';
            std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
            std::fflush(stdout);
        }
    }
    // Emitted after the lock is released, also when the file is full.
    emit logMessageAdded(line);
}
