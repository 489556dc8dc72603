#pragma once

// What the end-to-end tests of the connection controller share: the testbed's facts, the state of
// the client namespace (kill switch, registry stand-in, protection store), the service's journal
// and events, and a controller with real tunnel clients.
#include "test_environment.h"

#include "base/connection_state.h"
#include "base/network_protocol.h"
#include "core/vpn_core.h"
#include "service/service_controller.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSettings>
#include <QStringList>
#include <QWebSocket>

#include <functional>
#include <memory>

class VpnClient;

namespace E2e {

const int tunnelTimeout = 60000;
// A dns run rewrites every adapter through netsh, one process per change: slow with the
// sanitizers on a loaded machine.
const int dnsSwitchTimeout = 30000;
const QString tunnelDns = QStringLiteral("172.16.0.1");

QString testbed(const char* name);
QString serverAddress();
// "a=x,b=y" of a testbed variable as a map.
QHash<QString, QString> testbedMap(const char* name);

// The test user with the given transport (not the automatic choice) and port (0: automatic),
// kill switch, local access and reconnection on.
void configure(NetworkProtocol::Value protocol, quint16 port);

bool killSwitchActive();
// The tunnel interfaces (OpenVPN's and WireGuard's) of the namespace the test runs in.
QStringList tunnelInterfaces();
void removeKillSwitch();
QStringList userDnsEntries();
// The NameServer value of the testbed's Ethernet adapter in the registry stand-in.
QString ethernetServers();
// The protection store of the client.
QSettings statusStore();

// For a test of the whole application: the testbed's ProgramData, the adapters in the registry
// stand-in, Qt Quick in software, the application's names and its logger.
bool prepareApplicationTest(TestEnvironment& environment);

// The service's journal: every command it received, in order, folders and quotes dropped.
QStringList journal();
// The commands of the protection and DNS programs, the tunnel programs left out.
QStringList protectionCommands();

void killProgram(qint64 pid);
bool isAlive(qint64 pid);

// Every program the service starts, as its events tell any client that listens.
class ServiceEvents : public QObject
{
public:
    bool open();
    bool isOpen() const { return socket.state() == QAbstractSocket::ConnectedState; }

    QHash<QString, QList<qint64>> started;
    // Called for every program started, as soon as the event arrives (a test that must end a run
    // before it is up cannot wait for a poll).
    std::function<void(const QString& name, qint64 pid)> onStarted;
    // "started <name>" and "finished <name>" in the order they came.
    QStringList sequence;

private:
    QWebSocket socket;
};

// A service channel, the service's events and a controller that records its tunnel clients.
class TunnelFixture
{
public:
    // Shares the testbed's ProgramData, opens the channel and stores the WireGuard credentials.
    bool start();
    // A clean registry, adapters, protection store and settings, and a new controller.
    void reset();
    // Ends the controller, every tunnel program and the kill switch.
    void tearDown();

    void makeCore();
    bool waitForState(ConnectionState::Id state, int timeout = tunnelTimeout);
    bool connectTo(const QString& server);
    void stopTunnelPrograms();

    TestEnvironment environment;
    std::unique_ptr<ServiceController> controller;
    ServiceEvents events;
    std::unique_ptr<VpnCore> core;
    // Tunnel clients made by the controller, in order.
    QList<QPointer<VpnClient>> clients;
};

} // namespace E2e
