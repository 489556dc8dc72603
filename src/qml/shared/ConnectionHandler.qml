import QtQuick 2.15
import ConnectionState 1.0

// What the connect button does in each state, and what the connection controller has to tell the
// user; both styles and the tray's entry go through it.
Item {
    id: handler

    // A text for the connect button's tool tip; an empty text hides it.
    signal message(string text)
    signal killSwitchEvent()

    visible: false

    function trigger() {
        switch (vpnCore.connectionState) {
        case ConnectionState.Disconnected:
            vpnCore.connectToVpn()
            break
        case ConnectionState.Preparing:
        case ConnectionState.Connecting:
        case ConnectionState.Connected:
            vpnCore.disconnectFromVpn()
            break
        case ConnectionState.Disconnecting:
            handler.message(qsTr("Disconnection in progress..."))
            break
        default:
            break
        }
    }

    Connections {
        target: vpnCore
        function onVpnConnectedChanged() { handler.message("") }
        function onVpnConnectionErrorTextChanged(text) { handler.message(text) }
        function onKillSwitchEventActivated() { handler.killSwitchEvent() }
    }
}
