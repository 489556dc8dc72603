// ipconfig /flushdns: nothing to flush here, only the answer Windows gives.
#include "commands.h"
#include "console.h"

int ipconfigCommand(const QStringList& arguments)
{
    // Exactly one argument, /flushdns or -flushdns in any letter case, succeeds with exit code 0.
    // Nothing is actually changed.
    if (arguments.size() == 1
        && (arguments.first().compare(QLatin1String("/flushdns"), Qt::CaseInsensitive) == 0
            || arguments.first().compare(QLatin1String("-flushdns"), Qt::CaseInsensitive) == 0)) {
        writeOut(QStringLiteral("\r\nWindows IP Configuration\r\n\r\nSuccessfully flushed the DNS Resolver Cache.\r\n"));
        return 0;
    }
    // Anything else, including no arguments or extra ones, prints the usage to standard output and
    // returns 1.
    writeOut(QStringLiteral("\r\nError: unrecognized or incomplete command line.\r\n\r\nUSAGE:\r\n    ipconfig /flushdns\r\n"));
    return 1;
}
