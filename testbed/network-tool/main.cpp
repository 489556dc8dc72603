// network-tool ARGS...: appends "<time>\t"arg" "arg" ..." to network-tool.log in the ProgramData folder.

#include "base/application_paths.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>

// Records each call as one line: the local time in ISO form, a tab, then every argument in double
// quotes, unescaped. For example, the arguments x and "y z" give "x" "y z".
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString folder = ApplicationPaths::dataPath();
    // mkpath also succeeds when the folder already exists; an empty data path or a failed create
    // ends with 1.
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return 1;
    QFile log(folder + QStringLiteral("/network-tool.log"));
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return 1;
    QStringList quoted;
    for (const QString& argument : QCoreApplication::arguments().mid(1))
        quoted.append(QLatin1Char('"') + argument + QLatin1Char('"'));
    const QString line = QDateTime::currentDateTime().toString(Qt::ISODate) + QLatin1Char('\t') + quoted.join(QLatin1Char(' ')) + QLatin1Char('\n');
    return log.write(line.toUtf8()) < 0 ? 1 : 0;
}
