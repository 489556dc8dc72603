// Stands in for the Windows tools the client runs (netsh, ipconfig, wmic, route, cmd):
// one program that acts as the tool it was invoked as.
#include "commands.h"
#include "console.h"
#include "invocation_log.h"

#include <QCoreApplication>
#include <QFileInfo>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // argv[0], not applicationFilePath(): that resolves the link to this program's own name.
    const QString invokedAs = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName();
    const QStringList arguments = app.arguments().mid(1);
    logInvocation(invokedAs, arguments);

    QString tool = invokedAs.toLower();
    if (tool.endsWith(QLatin1String(".exe")))
        tool.chop(4);
    if (tool == QLatin1String("netsh"))
        return netshCommand(arguments);
    if (tool == QLatin1String("ipconfig"))
        return ipconfigCommand(arguments);
    if (tool == QLatin1String("wmic"))
        return wmicCommand(arguments);
    if (tool == QLatin1String("route"))
        return routeCommand(arguments);
    if (tool == QLatin1String("cmd"))
        return cmdCommand(arguments);
    writeErr(QStringLiteral("'%1' is not recognized as an internal or external command,\r\noperable program or batch file.\r\n").arg(invokedAs));
    return 1;
}
