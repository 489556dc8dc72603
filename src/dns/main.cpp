// The dns program: run by the privileged service to switch the adapters' DNS servers.
#include "dns.h"

#include "base/env.h"
#include "base/logger.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("VPN"));
    QCoreApplication::setApplicationName(Environment::displayName());
    Logger::useTarget(LogTarget::dnsProgram());
    Logger::instance();

    Dns dns(QCoreApplication::arguments().mid(1));
    return dns.run() ? 0 : -1;
}
