#pragma once

#include <QStringList>
#include <QtGlobal>

// Collects every message the process logs while it exists (instead of printing them).
class MessageCapture
{
public:
    MessageCapture();
    ~MessageCapture();
    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    QStringList messages(QtMsgType type) const;
    QStringList all() const;

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);
    QtMessageHandler previous = nullptr;
};
