/*
 * Swaps Qt's message handler for one that appends each message and its type to a file-level list,
 * and puts the displaced handler back on destruction. Every constructor empties that shared list.
 */
#include "message_capture.h"

#include <QList>
#include <QPair>

namespace {
// Kept at namespace scope because the plain static handler has no object to write to.
QList<QPair<QtMsgType, QString>> captured;
} // namespace

MessageCapture::MessageCapture()
{
    captured.clear();
    previous = qInstallMessageHandler(handle);
}

MessageCapture::~MessageCapture()
{
    qInstallMessageHandler(previous);
}

void MessageCapture::handle(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    captured.append({type, message});
}

QStringList MessageCapture::messages(QtMsgType type) const
{
    QStringList list;
    for (const auto& entry : captured) {
        if (entry.first == type)
            list.append(entry.second);
    }
    return list;
}

QStringList MessageCapture::all() const
{
    QStringList list;
    for (const auto& entry : captured)
        list.append(entry.second);
    return list;
}
