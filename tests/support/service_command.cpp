/*
 * Shortens a logged "start:" line of quoted tokens into a plain command text.
 */
#include "service_command.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

QString serviceCommandForm(const QString& message)
{
    if (!message.startsWith(QLatin1String("start: \"")))
        return QString();
    static const QRegularExpression token(QStringLiteral("\"([^\"]*)\""));
    QStringList parts;
    auto it = token.globalMatch(message);
    while (it.hasNext()) {
        const QString part = it.next().captured(1);
        // The first quoted token keeps only its file name; later empty tokens are dropped. For
        // example, start: "/a/b/svc" "-x" "" gives "svc -x".
        if (parts.isEmpty())
            parts.append(QFileInfo(part).fileName());
        else if (!part.isEmpty())
            parts.append(part);
    }
    return parts.join(QLatin1Char(' '));
}
