import QtQuick 2.15
import AButton 1.0
import ALabel 1.0

// Tells the user that the kill switch holds the traffic back after the tunnel went down;
// closing it lifts the block. It closes by itself once the block is gone or a tunnel is up.
NDialog {
    id: dialog

    objectName: "killSwitchDialog"
    title: qsTr("Killswitch event")
    cardWidth: 400
    onClosed: {
        if (!endedByClient)
            vpnCore.disableKillSwitch()
        endedByClient = false
    }

    // Closed because the event ended, not by the user: nothing is to be lifted.
    property bool endedByClient: false

    Connections {
        target: vpnCore
        function onKillSwitchEventEnded() {
            if (!dialog.visible)
                return
            dialog.endedByClient = true
            dialog.close()
        }
    }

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
