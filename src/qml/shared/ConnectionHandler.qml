import QtQuick 2.12
import ConnectionState 1.0

// What the connect button does in each state; both styles and the tray's entry go through it.
QtObject {
    id: handler

    signal message(string text)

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
}
