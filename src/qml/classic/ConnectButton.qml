import QtQuick 2.15
import QtQuick.Controls 2.15
import ConnectionState 1.0
import DashCircle 1.0
import AToolTip 1.0

// The round connection button inside its dashed ring: the disconnected gradient while off, the
// connected one while on; the ring turns while a change is under way.
AbstractButton {
    id: control

    // The theme editor previews other states.
    property int connectionState: vpnCore.connectionState
    readonly property bool connected: connectionState === ConnectionState.Connected
    readonly property bool changing: connectionState === ConnectionState.Preparing
                                     || connectionState === ConnectionState.Connecting
                                     || connectionState === ConnectionState.Disconnecting
                                     || connectionState === ConnectionState.Reconnecting
                                     || (connectionState === vpnCore.connectionState && vpnCore.switchingTo.length > 0)

    function showMessage(message) {
        tip.text = message
        tip.visible = message.length > 0
    }

    implicitWidth: 260
    implicitHeight: 260
    hoverEnabled: true
    text: connected && !changing ? qsTr("Disconnect")
        : connectionState === ConnectionState.Disconnecting ? qsTr("Wait")
        : changing ? qsTr("Cancel")
        : qsTr("Connect")
    Accessible.name: text

    contentItem: Item {
        DashCircle {
            id: ring
            objectName: "connectionDashCircle"
            width: 260
            height: 260
            anchors.centerIn: parent
            color: control.connected ? uiStyle.connectionPageVpnConnectedButtonGradientColor1
                 : control.changing ? uiStyle.connectionPageVpnConnectedButtonGradientColor2
                 : uiStyle.connectionPageCirclesColor
            RotationAnimator on rotation {
                from: 0
                to: 360
                duration: 6000
                loops: Animation.Infinite
                running: control.changing
                onStopped: ring.rotation = 0
            }
        }

        // A second, solid ring between the dashes and the face.
        Rectangle {
            anchors.centerIn: parent
            width: 228
            height: 228
            radius: width / 2
            color: "transparent"
            border.width: 1
            border.color: ring.color
            opacity: 0.6
        }

        Rectangle {
            id: face
            anchors.centerIn: parent
            width: 196
            height: 196
            radius: width / 2
            scale: control.down ? 0.97 : 1.0
            opacity: control.enabled ? (control.hovered && !control.down ? 0.95 : 1.0) : uiStyle.opacityDisabledState
            gradient: Gradient {
                GradientStop {
                    position: 0.0
                    color: control.connected ? uiStyle.connectionPageVpnConnectedButtonGradientColor1
                                             : uiStyle.connectionPageVpnDisconnectedButtonGradientColor1
                }
                GradientStop {
                    position: 0.5
                    color: control.connected ? uiStyle.connectionPageVpnConnectedButtonGradientColor2
                                             : uiStyle.connectionPageVpnDisconnectedButtonGradientColor2
                }
                GradientStop {
                    position: 1.0
                    color: control.connected ? uiStyle.connectionPageVpnConnectedButtonGradientColor3
                                             : uiStyle.connectionPageVpnDisconnectedButtonGradientColor3
                }
            }
            border.width: control.visualFocus ? 2 : 0
            border.color: uiStyle.connectionPageVpnSwitchLabelColor

            // The switch in the middle of the face says what a press does.
            Rectangle {
                anchors.centerIn: parent
                width: Math.max(112, label.implicitWidth + 36)
                height: 40
                radius: height / 2
                color: uiStyle.connectionPageVpnSwitchBackgroundColor

                Text {
                    textFormat: Text.PlainText
                    id: label
                    objectName: "connectButtonText"
                    anchors.centerIn: parent
                    text: control.text
                    font.pixelSize: 14
                    font.bold: true
                    font.capitalization: Font.AllUppercase
                    color: uiStyle.connectionPageVpnSwitchLabelColor
                }
            }
        }
    }

    background: Item {}

    AToolTip {
        id: tip
        objectName: "connectButtonToolTip"
        y: control.height - 20
        x: (control.width - width) / 2
        timeout: 5000
    }
}
