/*
 * Turns starting at logon on or off through an entry in the current user's Run key, named after
 * the executable and holding its quoted native path. Both calls judge the state by reading the
 * entry back and comparing it with that path.
 */
#include "auto_start.h"

#include "base/utils.h"
#include "platform/registry.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace {

const char runKey[] = "HKEY_CURRENT_USER\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";

QString entryName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).baseName();
}

// Quoted, so that a path with blanks starts the right program.
QString entryData()
{
    return Utils::quoted(QDir::toNativeSeparators(QCoreApplication::applicationFilePath()));
}

} // namespace

bool AutoStart(bool enable)
{
    Registry run(QString::fromLatin1(runKey));
    if (enable)
        run.setValue(entryName(), entryData());
    else
        run.removeValue(entryName());
    // The state is read back rather than assumed, so a write that did not take, or an entry naming
    // another copy, reports false.
    const bool startsThis = run.text(entryName()) == entryData();
    qInfo().noquote() << QStringLiteral("AutoStart: Set enabled: '%1', status '%2'")
                             .arg(Utils::boolText(enable), Utils::boolText(startsThis == enable));
    return startsThis;
}

bool isAutoStartEnabled()
{
    const Registry run(QString::fromLatin1(runKey));
    return run.contains(entryName()) && run.text(entryName()) == entryData();
}
