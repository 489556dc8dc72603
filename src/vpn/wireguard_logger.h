#pragma once

#include <QFile>
#include <QFileSystemWatcher>
#include <QObject>

// Copies WireGuard's binary log ring ("log.bin") into the client's log, line by line.
class WireGuardLogger : public QObject
{
    Q_OBJECT

public:
    explicit WireGuardLogger(QObject* parent = nullptr);

    void setFileName(const QString& path);
    void readAvailable();
    void reset();
    // Decodes a block that starts with the header.
    void decode(const QByteArray& block);

signals:
    void lineCount(int lineCount);
    void lineReaded(const QString& line);

protected slots:
    void onFileChanged(const QString& path);

private:
    const int headerSize = 8;
    QFile file;
    QFileSystemWatcher* watcher;
    int count = 0;
};
