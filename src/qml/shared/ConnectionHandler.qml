import QtQuick 2.15
import ConnectionState 1.0

// What the connect button does in each state, and what the connection controller has to tell the
// user; both styles and the tray's entry go through it.
Item {
    id: handler

    // A passing hint for the connect button's tool tip; an empty text hides it.
    signal message(string text)
    signal killSwitchEvent()

    visible: false

    function trigger() {
        // Between the two tunnels of a switch the button cancels the switch.
        if (vpnCore.switchingTo.length > 0) {
            vpnCore.disconnectFromVpn()
            return
        }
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
        // Errors stay on the page (ConnectionErrorLine); a passing hint goes with the next change.
        function onVpnConnectedChanged() { handler.message("") }
        function onVpnConnectionErrorTextChanged(text) { if (text.length > 0) handler.message("") }
        function onKillSwitchEventActivated() { handler.killSwitchEvent() }
    }
}
