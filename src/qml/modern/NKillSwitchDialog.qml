import QtQuick 2.15
import AButton 1.0
import ALabel 1.0

// Tells the user that the kill switch holds the traffic back after the tunnel went down;
// closing it lifts the block.
NDialog {
    id: dialog

    objectName: "killSwitchDialog"
    title: qsTr("Killswitch event")
    cardWidth: 400
    onClosed: vpnCore.disableKillSwitch()

    ALabel {
        objectName: "killSwitchText"
        width: parent.width
        wrapMode: Text.WordWrap
        elide: Text.ElideNone
        text: qsTr("Connection to Internet is blocked")
    }
    AButton {
        objectName: "killSwitchCloseButton"
        anchors.right: parent.right
        text: qsTr("Close")
        onClicked: dialog.close()
    }
}
