#include "service_process.h"

#include "service_controller.h"
#include "service_event.h"

#include "base/utils.h"

#include <QDebug>

ServiceProcess::ServiceProcess(const QString& name, QObject* parent)
    : QObject(parent)
    , programName(name)
{
    setObjectName(name);
    if (ServiceController* controller = ServiceController::instance()) {
        connect(controller, &ServiceController::processOutput, this, &ServiceProcess::onProcessOutput);
        connect(controller, &ServiceController::disconnected, this, &ServiceProcess::onServiceLost);
    }
}

void ServiceProcess::start(const QStringList& commandLine)
{
    QStringList tokens;
    for (const QString& token : commandLine) {
        // The service splits the command at quotes; a quote or a line break inside a token
        // would hand it a different command than the one meant.
        if (token.contains(QLatin1Char('"')) || Utils::hasLineBreak(token)) {
            // Nothing went out: a run in progress keeps its state.
            qWarning().noquote() << objectName() + QStringLiteral(": Refused to start, an argument holds a quote or a line break");
            emit error(invalidCommandLine);
            return;
        }
        tokens.append(Utils::quoted(token));
    }
    if (oneRunAtATime && processState != 0) {
        qInfo().noquote() << objectName() + QStringLiteral(": A run is in progress, the next one waits for its end");
        waiting.append(commandLine);
        return;
    }
    startCommand(QStringLiteral("start: %1").arg(tokens.join(QLatin1Char(' '))));
}

void ServiceProcess::kill()
{
    ServiceProcess::stopCommand(QStringLiteral("start: <kill %1>").arg(programName));
}

void ServiceProcess::startCommand(const QString& command)
{
    processState = 1;
    runPid = 0;
    if (ServiceController* controller = ServiceController::instance())
        controller->sendCommand(command);
}

void ServiceProcess::stopCommand(const QString& command)
{
    if (ServiceController* controller = ServiceController::instance())
        controller->sendCommand(command);
}

void ServiceProcess::onProcessOutput(const QString& output)
{
    const ServiceEvent event = ServiceEvent::parse(output);
    if (event.kind == ServiceEvent::None || event.name != programName)
        return;
    if (event.kind == ServiceEvent::Started) {
        // The service answers start commands in order: the first report after ours is our run's.
        if (processState != 1)
            return;
        if (event.code != 0) {
            processState = 0;
            emit error(int(event.code));
            startNextWaiting();
            return;
        }
        processState = 2;
        runPid = event.pid;
        emit started();
        return;
    }
    // Only the end of our own run counts: a run that ended before ours started, or a run of
    // another owner of the name, says nothing about ours.
    if (processState != 2 || (event.pid != 0 && runPid != 0 && event.pid != runPid)) {
        qInfo().noquote() << objectName() + QStringLiteral(": Ignored the end of another run (pid %1)").arg(event.pid);
        return;
    }
    processState = 0;
    runPid = 0;
    emit finished(int(event.code));
    startNextWaiting();
}

void ServiceProcess::startNextWaiting()
{
    if (processState == 0 && !waiting.isEmpty())
        start(waiting.takeFirst());
}

// The end of a run in progress cannot be reported any more: the waiting runs must not wait
// for it. Their commands go out once the service is back.
void ServiceProcess::onServiceLost()
{
    if (!oneRunAtATime || processState == 0)
        return;
    processState = 0;
    runPid = 0;
    emit error(serviceLost);
    startNextWaiting();
}
