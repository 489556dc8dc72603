import QtQuick 2.15
import QtQuick.Controls 2.15
import AButton 1.0
import ABrightLabel 1.0
import ALabel 1.0

// Tells the user that the kill switch holds the traffic back because the tunnel failed and could
// not be brought back, with the two ways out. Dismissed with Esc the block stays. It closes by
// itself once the block is gone or a tunnel is up.
Popup {
    id: dialog

    objectName: "killSwitchDialog"
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: parent ? parent.width - 48 : 320
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    padding: 20

    Connections {
        target: vpnCore
        function onKillSwitchEventEnded() {
            if (dialog.visible)
                dialog.close()
        }
    }

    Overlay.modal: Rectangle { color: "#80000000" }

    background: Rectangle {
        radius: 8
        color: uiStyle.generalHeaderBackgroundColor
        border.color: uiStyle.generalTextFieldBorderColor
    }

    contentItem: Column {
        width: dialog.availableWidth
        spacing: 14

        ABrightLabel {
            objectName: "killSwitchTitle"
            width: parent.width
            text: qsTr("Kill switch")
            font.pixelSize: 17
        }
        ALabel {
            objectName: "killSwitchText"
            width: parent.width
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            text: qsTr("The VPN connection failed and could not be restored. The kill switch is blocking your internet connection so that nothing leaves your computer unprotected.")
        }
        ALabel {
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
}
