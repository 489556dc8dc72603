#include "invocation_log.h"

#include <QFile>

void logInvocation(const QString& name, const QStringList& arguments)
{
    const QString path = qEnvironmentVariable("VELMORA_WINSTANDIN_LOG");
    if (path.isEmpty())
        return;
    QStringList parts{name};
    for (const QString& argument : arguments) {
        const bool quote = argument.isEmpty() || argument.contains(QLatin1Char(' '));
        parts.append(quote ? QLatin1Char('"') + argument + QLatin1Char('"') : argument);
    }
    QFile log(path);
    // Unbuffered append: the line goes out in one write, so parallel runs do not interleave.
    if (log.open(QIODevice::Append | QIODevice::Unbuffered))
        log.write((parts.join(QLatin1Char(' ')) + QLatin1Char('\n')).toUtf8());
}
