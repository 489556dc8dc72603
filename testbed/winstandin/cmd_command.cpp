// cmd /C <command>: runs the few commands the client asks the shell for.
#include "commands.h"
#include "console.h"

int cmdCommand(const QStringList& arguments)
{
    if (arguments.isEmpty() || arguments.first().compare(QLatin1String("/C"), Qt::CaseInsensitive) != 0) {
        writeErr(QStringLiteral("The syntax of the command is incorrect.\r\n"));
        return 1;
    }
    // The command arrives as one argument or as several; cmd reads it as one line either way.
    const QStringList words = arguments.mid(1).join(QLatin1Char(' ')).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return 0;
    const QString program = words.first();
    if (program.compare(QLatin1String("driverquery"), Qt::CaseInsensitive) == 0
        || program.compare(QLatin1String("driverquery.exe"), Qt::CaseInsensitive) == 0)
        return driverqueryCommand(words.mid(1));
    writeErr(QStringLiteral("'%1' is not recognized as an internal or external command,\r\noperable program or batch file.\r\n").arg(program));
    return 1;
}
