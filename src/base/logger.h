#pragma once

#include "log_target.h"

#include <QFile>
#include <QMutex>
#include <QObject>
#include <QStringList>
#include <QTextStream>

// Turns every Qt message of the process into one line of the log file.
class Logger : public QObject
{
    Q_OBJECT

public:
    // A line (an outside text, a reply, a management line) is cut past this many characters.
    static constexpr int maxLineChars = 4096;
    // One run's file stops growing past this size.
    static constexpr qint64 maxFileBytes = 32 * 1024 * 1024;

    // Chooses the log of this program; call before the first instance(). The client's is the default.
    static void useTarget(const LogTarget& target);
    // The process-wide logger; tries to open the log file again when the last try failed.
    static Logger* instance();

    explicit Logger(const LogTarget& target, QObject* parent = nullptr);
    ~Logger() override;

    bool initialize();
    bool isInitialized() const { return initialized; }
    QString logFilePath() const;
    QString logFolderPath() const { return folderPath; }

    Q_INVOKABLE void qmlLog(const QString& objectName, const QString& message);
    Q_INVOKABLE void openLogFolder();

signals:
    void logMessageAdded(const QString& message);

private:
    static void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message);
    void write(QtMsgType type, const QMessageLogContext& context, const QString& message);
    QString baseFolder() const;
    void pruneOldFiles(const QString& folder) const;

    const int maxLogFiles = 10;
    QFile file;
    // What the file holds; past maxFileBytes one last line says so and the rest is not written.
    qint64 fileBytes = 0;
    bool fileFull = false;
    QString fileName;
    const QString timeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");
    QString folderName;
    const QString suffix = QStringLiteral("log");
    QString folderPath;
    const QString fileNameTimeFormat = QStringLiteral("yyyy-MM-dd_hh-mm-ss");
    bool initialized = false;

    LogTarget target;
    QTextStream stream;
    QStringList ignoredMessages;
    QMutex writeMutex;
    QtMessageHandler previousHandler = nullptr;
};
