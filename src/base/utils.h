#pragma once

#include <QJsonDocument>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QStringList>

class QObject;
class QTemporaryFile;

// Helpers shared by the subsystems of both programs.
namespace Utils {

// name + the platform's executable suffix, optionally behind the application folder.
QString executableName(const QString& name, bool withFolder);
QString quoted(const QString& text);
// A line break inside a value would end the line it goes into and start another.
bool hasLineBreak(const QString& text);
// Whether a file compiled into the program (":/...") exists, looked up once per path: a lookup in
// the resources costs more than a row of a list does, and they never change while running.
bool compiledResourceExists(const QString& path);
// Every blank-separated token reduced to its file name, quotes dropped.
QString commandLineForLog(const QString& command);
QString boolText(bool value);
QString banner(const QString& text);
QString joinNonEmpty(const QStringList& list, const QString& separator);
// Outside text for a log line: at most maxChars of it, marked when cut.
QString logExcerpt(const QString& text, int maxChars = 100);

bool ensureFolder(const QString& path);
bool createEmptyFile(const QString& path);
bool appendSeparatorLine(const QString& path);
bool writeTextFile(const QString& path, const QString& text);
// A copy of the resource in an auto-removing temporary file owned by the caller; null on failure.
// A copy of the resource in a new file of its own (created exclusively, owner only) in the folder
// given, or in the system's temporary folder.
QTemporaryFile* localCopyOfResource(const QString& path, QObject* parent = nullptr, const QString& folder = QString());
QString localFileFromUrl(const QString& url);

QString jsonFromPairs(const QList<QPair<QString, QString>>& pairs);
QJsonDocument parseJson(const QByteArray& data, const QObject* owner);

// How a tool run ended: started, ended by itself in time, with this code and output.
struct ToolRun
{
    bool started = false;
    bool finished = false;
    bool timedOut = false;
    int exitCode = -1;
    QByteArray output;

    bool succeeded() const { return finished && exitCode == 0; }
};

// Runs a tool with its input closed and waits for it (30 s at most; a hanging tool is killed).
ToolRun runTool(const QString& program, const QStringList& arguments,
                QProcess::ProcessChannelMode mode = QProcess::SeparateChannels);

// The output of a tool run; empty (with a warning) when the tool cannot start,
// hangs, crashes or exits with a non-zero code.
QByteArray programOutput(const QString& program, const QStringList& arguments,
                         QProcess::ProcessChannelMode mode = QProcess::SeparateChannels);
bool isProcessRunning(const QString& programPath);
QString runShellCommand(const QString& command, bool simplify);

} // namespace Utils
