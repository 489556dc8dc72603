/*
 * Small shared helpers: text formatting for logs and display, file writing, temporary copies of
 * compiled resources, JSON building and parsing, and running external tools. runTool() is the one
 * place that starts and waits for a process. programOutput() turns its result into output or a
 * warning, and isProcessRunning() and runShellCommand() build on that.
 */
#include "utils.h"

#include "platform/platform_paths.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTextStream>
#include <QUrl>

namespace Utils {

namespace {
// Used for each wait of runTool(): start, finish and the wait after a kill, so a hanging tool can
// hold the caller up to about 90 seconds.
const int toolTimeoutMs = 30000;
const char logPrefix[] = "Utils: ";
} // namespace

QString executableName(const QString& name, bool withFolder)
{
    const QString file = name + Platform::executableSuffix();
    // Example: "tool" with the folder set gives "<application folder>/tool" plus the platform
    // suffix.
    return withFolder ? QCoreApplication::applicationDirPath() + QLatin1Char('/') + file : file;
}

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

bool compiledResourceExists(const QString& path)
{
    // Function-local static: every lookup, hit or miss, is kept for the life of the process.
    static QHash<QString, bool> known;
    auto found = known.constFind(path);
    if (found == known.constEnd())
        found = known.insert(path, QFile::exists(path));
    return *found;
}

bool hasLineBreak(const QString& text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

QString commandLineForLog(const QString& command)
{
    // Split on whitespace before quotes are dropped, so a quoted path holding a space becomes two
    // tokens. Example: "/usr/bin/tool --flag /etc/app.conf" gives "tool --flag app.conf".
    const QStringList tokens = command.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    QStringList shown;
    for (QString token : tokens) {
        token.remove(QLatin1Char('"'));
        shown.append(QFileInfo(token).fileName().simplified());
    }
    return shown.join(QLatin1Char(' '));
}

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString banner(const QString& text)
{
    return QStringLiteral("========== %1 ==========").arg(text.toUpper());
}

QString logExcerpt(const QString& text, int maxChars)
{
    if (text.size() <= maxChars)
        return text;
    // The count is the full length: 250 characters with maxChars 100 give 100 characters and "...
    // (250 characters)".
    return text.left(maxChars) + QStringLiteral("... (%1 characters)").arg(text.size());
}

QString joinNonEmpty(const QStringList& list, const QString& separator)
{
    QStringList kept;
    for (const QString& entry : list) {
        // Blank entries are dropped; kept entries are joined unchanged, spaces included.
        if (!entry.simplified().isEmpty())
            kept.append(entry);
    }
    return kept.join(separator);
}

bool ensureFolder(const QString& path)
{
    // Also succeeds when the folder already exists.
    return QDir().mkpath(path);
}

bool createEmptyFile(const QString& path)
{
    QFile file(path);
    // Truncate empties a file that already exists.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qWarning().noquote() << logPrefix + QStringLiteral("Cannot create empty file '%1'").arg(path);
        return false;
    }
    return true;
}

bool appendSeparatorLine(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        qWarning().noquote() << logPrefix + QStringLiteral("Cannot open file '%1' in append mode").arg(path);
        return false;
    }
    QTextStream stream(&file);
    stream << QString(80, QLatin1Char('=')) << '\n';
    stream.flush();
    return true;
}

bool writeTextFile(const QString& path, const QString& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    stream << text;
    stream.flush();
    // Reports write errors that surfaced during the flush.
    return file.error() == QFileDevice::NoError;
}

QTemporaryFile* localCopyOfResource(const QString& path, QObject* parent, const QString& folder)
{
    QFile resource(path);
    if (!resource.open(QIODevice::ReadOnly)) {
        qCritical().noquote() << logPrefix + QStringLiteral("Cannot read local temporary file for path '%1'").arg(path);
        return nullptr;
    }
    // QTemporaryFile replaces the XXXXXX with unique characters; the resource's file name follows,
    // so the copy keeps its extension.
    auto* copy = new QTemporaryFile((folder.isEmpty() ? QDir::tempPath() : folder) + QStringLiteral("/XXXXXX.") + QFileInfo(path).fileName(), parent);
    if (!copy->open() || copy->write(resource.readAll()) < 0 || !copy->flush()) {
        qCritical().noquote() << logPrefix + QStringLiteral("Cannot create local temporary file for path '%1'").arg(path);
        // The caller gets nothing to own on failure, so the half-made copy is freed here.
        delete copy;
        return nullptr;
    }
    return copy;
}

QString localFileFromUrl(const QString& url)
{
    return QUrl(url).toLocalFile();
}

QString jsonFromPairs(const QList<QPair<QString, QString>>& pairs)
{
    QJsonObject object;
    for (const auto& pair : pairs)
        object.insert(pair.first, pair.second);
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QJsonDocument parseJson(const QByteArray& data, const QObject* owner)
{
    const QString prefix = (owner ? owner->objectName() : QString()) + QStringLiteral(": ");
    // Empty data and a parse error both give a null document; the owner's object name prefixes the
    // log lines.
    if (data.isEmpty()) {
        qCritical().noquote() << prefix + QStringLiteral("Data is empty");
        return QJsonDocument();
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError) {
        qCritical().noquote() << prefix + QStringLiteral("Cannot parse JSON document. Error: '%1'").arg(error.errorString());
        // Described, not copied: the body may be huge, and it may hold a key or a token.
        qCritical().noquote() << prefix + QStringLiteral("%1 bytes, the error at offset %2").arg(data.size()).arg(error.offset);
        return QJsonDocument();
    }
    return document;
}

ToolRun runTool(const QString& program, const QStringList& arguments, QProcess::ProcessChannelMode mode)
{
    ToolRun run;
    QProcess process;
    process.setProcessChannelMode(mode);
    process.start(program, arguments, QIODevice::ReadWrite);
    if (!process.waitForStarted(toolTimeoutMs))
        return run;
    run.started = true;
    // Closing the input lets a tool that reads standard input see its end instead of waiting.
    process.closeWriteChannel();
    if (!process.waitForFinished(toolTimeoutMs)) {
        run.timedOut = true;
        process.kill();
        process.waitForFinished(toolTimeoutMs);
        // Whatever the killed tool wrote before it stopped is still kept.
        run.output = process.readAllStandardOutput();
        return run;
    }
    // A crash counts as not finished, whatever exit code Qt reports.
    run.finished = process.exitStatus() == QProcess::NormalExit;
    run.exitCode = process.exitCode();
    run.output = process.readAllStandardOutput();
    return run;
}

QByteArray programOutput(const QString& program, const QStringList& arguments, QProcess::ProcessChannelMode mode)
{
    const ToolRun run = runTool(program, arguments, mode);
    if (!run.started) {
        qWarning().noquote() << logPrefix + QStringLiteral("Cannot start '%1'").arg(program);
        return QByteArray();
    }
    if (!run.succeeded()) {
        if (run.timedOut)
            qWarning().noquote() << logPrefix + QStringLiteral("'%1' did not finish in %2 ms, stopped").arg(program).arg(toolTimeoutMs);
        else
            qWarning().noquote() << logPrefix + QStringLiteral("'%1' failed with exit code %2").arg(program).arg(run.exitCode);
        return QByteArray();
    }
    return run.output;
}

bool isProcessRunning(const QString& programPath)
{
    const QString fileName = QFileInfo(programPath).fileName();
    // wmic lists the caption of each running process, one per line.
    const QStringList command = QProcess::splitCommand(QStringLiteral("wmic.exe /OUTPUT:STDOUT PROCESS get %1").arg(QStringLiteral("Caption")));
    const QString output = QString::fromLocal8Bit(programOutput(command.first(), command.mid(1)));
    const QStringList lines = output.split(QRegularExpression(QStringLiteral("[\\r\\n]")), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        // Lines are simplified to drop padding; the match is on the file name alone, case
        // included.
        if (line.simplified() == fileName)
            return true;
    }
    return false;
}

QString runShellCommand(const QString& command, bool simplify)
{
    // Errors come merged into the output; a failed or non-zero exit gives an empty string.
    const QString output = QString::fromLocal8Bit(programOutput(QStringLiteral("cmd"), {QStringLiteral("/C"), command}, QProcess::MergedChannels));
    return simplify ? output.simplified() : output;
}

} // namespace Utils
