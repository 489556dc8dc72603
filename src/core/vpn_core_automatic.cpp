// The automatic choice of transport: one attempt after another, each bounded in time, until a
// tunnel is up or every transport failed.
#include "vpn_core.h"

#include "settings/general_settings.h"
#include "vpn/port_checker.h"
#include "vpn/vpn_client.h"
#include "vpn/wireguard_credentials.h"

#include <QDebug>

// Builds the attempt order: the last working transport first, then WireGuard, OpenVPN UDP, OpenVPN
// TCP and Stealth. For example, lastWorking Stealth with WireGuard unusable gives Stealth,
// OpenVpnUdp, OpenVpnTcp.
QList<NetworkProtocol::Value> VpnCore::automaticOrder(int lastWorking, bool wireGuardUsable)
{
    QList<NetworkProtocol::Value> order;
    const auto add = [&order, wireGuardUsable](int value) {
        // Values outside the range OpenVpnUdp to WireGuard are dropped, so a stored lastWorking
        // that is unset or unknown adds nothing.
        if (value < NetworkProtocol::OpenVpnUdp || value > NetworkProtocol::WireGuard)
            return;
        const auto transport = NetworkProtocol::Value(value);
        // Skipping duplicates keeps the last working transport from being tried a second time when
        // the fixed order reaches it again.
        if ((transport == NetworkProtocol::WireGuard && !wireGuardUsable) || order.contains(transport))
            return;
        order.append(transport);
    };
    add(lastWorking);
    add(NetworkProtocol::WireGuard);
    add(NetworkProtocol::OpenVpnUdp);
    add(NetworkProtocol::OpenVpnTcp);
    add(NetworkProtocol::Stealth);
    return order;
}

void VpnCore::startAutomaticRun()
{
    // WireGuard joins the order only when it is supported and its credentials are present.
    const bool wireGuard = wireGuardSupported() && WireGuardCredentials::isPresent();
    pendingTransports = automaticOrder(settings->lastWorkingProtocol(), wireGuard);
    // Cleared so that the failure message lists only the transports of this run.
    triedTransports.clear();
    automaticRun = true;
    // The order must be set before this call, because the first attempt takes from it.
    startNextAttempt();
}

void VpnCore::startNextAttempt()
{
    // An empty list ends the run in an error. The list is empty either at the start or after every
    // attempt was abandoned.
    if (pendingTransports.isEmpty()) {
        failAutomaticRun();
        return;
    }
    // The transport is taken off the list before it starts, so the next startNextAttempt call
    // moves on to the following one.
    attemptProtocol = pendingTransports.takeFirst();
    const QString name = networkProtocolName(attemptProtocol, false);
    triedTransports.append(name);
    setTryingName(name);
    qInfo().noquote() << objectName()
            + QStringLiteral(": Trying %1 for up to %2 ms, %3 more to try").arg(name).arg(attemptTimer.interval()).arg(pendingTransports.size());
    // The bound of this attempt runs until abandonAttempt or endAutomaticRun stops it.
    attemptTimer.start();
    // TCP searches its port; the others use the chosen or the only one.
    if (attemptProtocol == NetworkProtocol::OpenVpnTcp)
        startPortSearch();
    else
        startTunnel(settings->portFor(attemptProtocol));
}

void VpnCore::abandonAttempt(const QString& reason)
{
    // Stopped first so that this attempt's bound does not run on into the next attempt.
    attemptTimer.stop();
    qWarning().noquote() << objectName() + QStringLiteral(": %1 did not connect (%2)").arg(tryingName, reason);
    // The port search of a TCP attempt goes with the attempt.
    if (portChecker) {
        portChecker->deleteLater();
        portChecker = nullptr;
    }
    // Retiring the client clears vpnClient, so onClientStateChanged ignores the old client's late
    // reports during the next attempt.
    retireClient();
    startNextAttempt();
}

void VpnCore::failAutomaticRun()
{
    // Joined into one text, with every tried name separated by ", ".
    const QString tried = triedTransports.join(QStringLiteral(", "));
    // The run ends before the error goes out, so no transport is still named as trying.
    endAutomaticRun();
    onVpnConnectionStateChanged(ConnectionState::Error, QStringLiteral("NoTransport"), false,
                                tr("No protocol could connect to this server (tried %1). Check your Internet connection, "
                                   "or choose another server.")
                                    .arg(tried));
}

void VpnCore::endAutomaticRun()
{
    attemptTimer.stop();
    pendingTransports.clear();
    automaticRun = false;
    setTryingName(QString());
}

void VpnCore::retireClient()
{
    if (!vpnClient)
        return;
    // release() empties vpnClient, so this object no longer matches the old client.
    // disconnect(this) then drops the client's connections to this object.
    VpnClient* old = vpnClient.release();
    old->disconnect(this);
    // The old client deletes itself once it reports Disconnected. Because the client is the
    // context, the connection ends with it.
    connect(old, &VpnClient::connectionStateChanged, old, [old](ConnectionState::Id state) {
        if (state == ConnectionState::Disconnected)
            old->deleteLater();
    });
    // Not from inside its own report: the client first finishes what it was doing.
    QTimer::singleShot(0, old, [old] {
        // If the client is already disconnected, it is deleted. If it is still disconnecting, the
        // handler above finishes the job. Otherwise it is asked to disconnect.
        if (old->state() == ConnectionState::Disconnected)
            old->deleteLater();
        else if (old->state() != ConnectionState::Disconnecting)
            old->disconnectFromServer();
    });
}

void VpnCore::setTryingName(const QString& name)
{
    // An unchanged name emits nothing.
    if (name == tryingName)
        return;
    tryingName = name;
    emit tryingTransportChanged(tryingName);
}

void VpnCore::onClientStateChanged(VpnClient* client, ConnectionState::Id state, const QString& additionalData, bool critical,
                                   const QString& errorDescription)
{
    // Reports from any client other than the current one are dropped.
    if (client != vpnClient.get())
        return;
    if (automaticRun) {
        switch (state) {
        case ConnectionState::Connected:
            endAutomaticRun();
            // Stored so that automaticOrder puts this protocol first in the next run.
            settings->setLastWorkingProtocol(client->connectionSettings().protocol);
            break;
        case ConnectionState::Error:
            // Another transport does not mend a refused password.
            if (client->credentialsRejected()) {
                // After the break the error still reaches onVpnConnectionStateChanged, so the
                // refusal is shown at once.
                endAutomaticRun();
                break;
            }
            // Returns without passing the error on: the user sees only the final outcome of the
            // run.
            abandonAttempt(errorDescription.isEmpty() ? additionalData : errorDescription);
            return;
        case ConnectionState::Disconnected:
            abandonAttempt(additionalData.isEmpty() ? QStringLiteral("the tunnel program ended") : additionalData);
            return;
        case ConnectionState::Disconnecting:
        case ConnectionState::Reconnecting:
            // Its end follows, and ends the attempt.
            return;
        // Other states pass through unchanged.
        default:
            break;
        }
    }
    onVpnConnectionStateChanged(state, additionalData, critical, errorDescription);
}
