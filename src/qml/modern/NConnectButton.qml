import QtQuick 2.15
import QtQuick.Controls 2.15
import ConnectionState 1.0
import AToolTip 1.0
import "../shared/Utils.js" as Utils

// The round connection button: grey while off, in the accent colour with a green halo while on,
// pulsing while a change is under way.
Button {
    id: control

    readonly property int connectionState: vpnCore.connectionState
    readonly property bool connected: connectionState === ConnectionState.Connected
    readonly property bool changing: connectionState === ConnectionState.Preparing
                                     || connectionState === ConnectionState.Connecting
                                     || connectionState === ConnectionState.Disconnecting
                                     || connectionState === ConnectionState.Reconnecting
                                     || vpnCore.switchingTo.length > 0
    readonly property color haloColor: connected ? nStyle.vpnConnectionButtonConnectedStateColor2
                                                 : nStyle.vpnConnectionButtonDisconnectedStateColor2
    readonly property color faceColor: connected || changing ? nStyle.vpnConnectionButtonConnectedStateColor1
                                                             : nStyle.vpnConnectionButtonDisconnectedStateColor1
    readonly property color labelColor: Utils.readableOn(faceColor, nStyle.vpnConnectionButtonColor3, nStyle.primaryBlackColor)

    function showMessage(text) {
        tip.text = text
        tip.visible = text.length > 0
    }

    implicitWidth: 188
    implicitHeight: 188
    hoverEnabled: true
    font.pixelSize: 18
    font.bold: true
    text: connected && !changing ? qsTr("Disconnect")
        : connectionState === ConnectionState.Disconnecting ? qsTr("Wait")
        : changing ? qsTr("Cancel")
        : qsTr("Connect")
    Accessible.name: text

    background: Item {
        Item {
            id: pulse
            anchors.fill: parent

            SequentialAnimation on opacity {
                running: control.changing
                loops: Animation.Infinite
                alwaysRunToEnd: true
                NumberAnimation { to: 0.3; duration: 700; easing.type: Easing.InOutQuad }
                NumberAnimation { to: 1.0; duration: 700; easing.type: Easing.InOutQuad }
            }

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: control.haloColor
                opacity: control.connected ? 0.45 : 1.0
            }
        }
        Rectangle {
            anchors.centerIn: parent
            width: parent.width - 32
            height: width
            radius: width / 2
            color: control.faceColor
            border.width: 3
            border.color: nStyle.vpnConnectionButtonColor3
            opacity: !control.enabled ? nStyle.opacityDisabledState
                   : control.down ? nStyle.opacityPressedState
                   : control.hovered ? nStyle.opacityHoveredState : 1.0
        }
    }

    contentItem: Item {
        opacity: control.enabled ? 1.0 : nStyle.opacityDisabledState

        Column {
            anchors.centerIn: parent
            spacing: 6

            NIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                size: 40
                name: "quit"
                // The plain icons are white; the look's own icon where the label is dark.
                plain: Utils.luminance(control.labelColor) > 0.5
            }
            Text {
                textFormat: Text.PlainText
                anchors.horizontalCenter: parent.horizontalCenter
                text: control.text
                font: control.font
                color: control.labelColor
            }
        }
    }

    NFocusRing {
        anchors.margins: 10
        radius: width / 2
        border.width: 3
        shown: control.visualFocus
    }

    MouseArea {
        // The item is a square around a round button: presses beside the circle end here.
        anchors.fill: parent
        onPressed: mouse.accepted = Math.pow(mouse.x - width / 2, 2) + Math.pow(mouse.y - height / 2, 2) > Math.pow(width / 2, 2)
    }

    AToolTip {
        id: tip
        objectName: "connectButtonToolTip"
        timeout: 5000
        delay: 0
        y: control.height + 8
    }
}
