import QtQuick 2.15
import AButton 1.0
import AGreyLabel 1.0
import ALabel 1.0

// Tells the user that the kill switch holds the traffic back because the tunnel failed and could
// not be brought back, and offers the two ways out. Dismissed (×, Esc, a click beside it) it only
// goes away: the block stays, the page says so, and Connect tries again. It closes by itself once
// the block is gone or a tunnel is up.
NDialog {
    id: dialog

    objectName: "killSwitchDialog"
    title: qsTr("Kill switch")
    cardWidth: 420

    Connections {
        target: vpnCore
        function onKillSwitchEventEnded() {
            if (dialog.visible)
                dialog.close()
        }
    }

    ALabel {
        objectName: "killSwitchText"
        width: parent.width
        wrapMode: Text.WordWrap
        elide: Text.ElideNone
        text: qsTr("The VPN connection failed and could not be restored. The kill switch is blocking your internet connection so that nothing leaves your computer unprotected.")
    }
    AGreyLabel {
        width: parent.width
        wrapMode: Text.WordWrap
        elide: Text.ElideNone
        text: qsTr("Unblocking lets your traffic go out without the VPN until you connect again.")
    }
    Row {
        anchors.right: parent.right
        spacing: 8

        AButton {
            objectName: "killSwitchUnblockButton"
            secondary: true
            text: qsTr("Unblock internet")
            onClicked: {
                vpnCore.disableKillSwitch()
                dialog.close()
            }
        }
        AButton {
            objectName: "killSwitchReconnectButton"
            text: qsTr("Reconnect")
            onClicked: {
                dialog.close()
                vpnCore.connectToVpn()
            }
        }
    }
}
