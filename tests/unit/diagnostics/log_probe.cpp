// Logs its argument the way the dns program logs, so that the test sees the program's own log.
#include "base/logger.h"

#include <QCoreApplication>
#include <QDebug>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Logger::useTarget(LogTarget::dnsProgram());
    if (!Logger::instance()->isInitialized())
        return 1;
    qInfo().noquote() << "Probe: " + QCoreApplication::arguments().value(1);
    return 0;
}
