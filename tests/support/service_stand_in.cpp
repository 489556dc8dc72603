/*
 * Runs the vpn-service program from the build's application folder as a child process, with its
 * error output passed through and its standard output discarded. start waits until it accepts TCP
 * connections on loopback port 6457. crash kills it, and the destructor calls crash too.
 */
#include "service_stand_in.h"

#include <QElapsedTimer>
#include <QTcpSocket>
#include <QThread>

ServiceStandIn::ServiceStandIn(const QString& applicationFolder)
    : folder(applicationFolder)
{
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.setStandardOutputFile(QProcess::nullDevice());
}

ServiceStandIn::~ServiceStandIn()
{
    crash();
}

bool ServiceStandIn::start()
{
    process.start(QStringLiteral(VELMORA_APP_DIR "/vpn-service"), {QStringLiteral("--app-dir"), folder});
    if (!process.waitForStarted(10000))
        return false;
    QElapsedTimer elapsed;
    elapsed.start();
    // Gives up after 10 s, or earlier once the process has exited. Each try waits 200 ms for a
    // connection, with a 50 ms pause between tries.
    while (elapsed.elapsed() < 10000 && process.state() == QProcess::Running) {
        QTcpSocket probe;
        probe.connectToHost(QStringLiteral("127.0.0.1"), 6457);
        if (probe.waitForConnected(200))
            return true;
        QThread::msleep(50);
    }
    return false;
}

void ServiceStandIn::crash()
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.kill();
    process.waitForFinished(10000);
}
