// vpn-service [--port N] [--app-dir DIR]: stands in for the Windows service of the client.
// Listens on ws://127.0.0.1:6457 and runs the programs of the application folder (default: its own).

#include "vpn_service.h"

#include "base/logger.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>

#include "termination_signals.h"

#include <csignal>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // A client or a relayed program going away must not take the service with it.
    std::signal(SIGPIPE, SIG_IGN);

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port to listen on."), QStringLiteral("N"), QStringLiteral("6457"));
    const QCommandLineOption folderOption(QStringLiteral("app-dir"), QStringLiteral("The only folder programs are run from."),
                                          QStringLiteral("DIR"), QCoreApplication::applicationDirPath());
    parser.addOption(portOption);
    parser.addOption(folderOption);
    parser.process(app);

    LogTarget target = LogTarget::dnsProgram();
    target.echoToStandardOutput = true;
    Logger::useTarget(target);
    Logger::instance();

    bool portValid = false;
    const quint16 port = parser.value(portOption).toUShort(&portValid);
    const QString folder = parser.value(folderOption);
    if (!portValid || port == 0 || !QDir(folder).exists()) {
        qCritical().noquote() << QStringLiteral("Bad port '%1' or application folder '%2'").arg(parser.value(portOption), folder);
        return 2;
    }
    if (!TerminationSignals::install({SIGTERM, SIGINT})) {
        qCritical().noquote() << QStringLiteral("Cannot install the signal handlers");
        return 1;
    }
    QObject::connect(TerminationSignals::instance(), &TerminationSignals::received, &app, [&app] {
        qInfo().noquote() << QStringLiteral("Termination requested");
        app.quit();
    });

    VpnService service(folder);
    if (!service.listen(port))
        return 1;
    const int result = app.exec();
    qInfo().noquote() << QStringLiteral("Service stopped");
    return result;
}
