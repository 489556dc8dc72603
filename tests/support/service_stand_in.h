#pragma once

#include <QProcess>
#include <QString>

// The stand-in vpn-service as a real process, on the client's fixed port.
class ServiceStandIn
{
public:
    explicit ServiceStandIn(const QString& applicationFolder);
    ~ServiceStandIn();
    ServiceStandIn(const ServiceStandIn&) = delete;
    ServiceStandIn& operator=(const ServiceStandIn&) = delete;

    // Starts it and waits until it accepts connections.
    bool start();
    // Ends it as a crash would: no chance to clean up.
    void crash();

private:
    QString folder;
    QProcess process;
};
