import QtQuick 2.15
import QtQuick.Controls 2.15
import AButton 1.0
import ABrightLabel 1.0
import ALabel 1.0

// Tells the user that the kill switch holds the traffic back after the tunnel went down;
// closing it lifts the block. It closes by itself once the block is gone or a tunnel is up.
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
            text: qsTr("Killswitch event")
            font.pixelSize: 17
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
}
