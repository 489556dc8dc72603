#pragma once

#include "service_process.h"

// A tunnel program run by the service: it is stopped by name.
class VpnProcess : public ServiceProcess
{
    Q_OBJECT

public:
    using ServiceProcess::ServiceProcess;

    void stopCommand(const QString& command) override;

signals:
    void allKilled();

public slots:
    void onProcessOutput(const QString& process, const QString& output);
};
