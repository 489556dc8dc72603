import QtQuick 2.15
import QtQuick.Controls 2.15
import VpnCore 1.0

// The last connection failure where the state is, until the user's next action, and what the user
// can do about it as a link.
Column {
    id: line

    readonly property int remedy: vpnCore.vpnConnectionErrorRemedy
    readonly property color textColor: theme.darkStyle ? "#ffb4b4" : "#b71c1c"
    signal accountRequested()
    signal protocolRequested()

    visible: vpnCore.vpnConnectionErrorText.length > 0
    spacing: 4

    Label {
        objectName: "connectionErrorText"
        width: line.width
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 14
        color: line.textColor
        text: vpnCore.vpnConnectionErrorText
    }
    AbstractButton {
        id: remedyLink
        objectName: "connectionErrorRemedy"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, line.width)
        visible: text.length > 0
        focusPolicy: Qt.StrongFocus
        hoverEnabled: true
        text: line.remedy === VpnCore.CheckAccount ? qsTr("Check your user name and password in Settings → Account")
            : line.remedy === VpnCore.ChooseProtocol ? qsTr("Choose another protocol in Settings → Protocol")
            : ""
        Accessible.role: Accessible.Link
        Accessible.name: text
        onClicked: line.remedy === VpnCore.CheckAccount ? line.accountRequested() : line.protocolRequested()

        contentItem: Label {
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 14
            font.underline: true
            font.bold: remedyLink.hovered || remedyLink.visualFocus
            color: line.textColor
            text: remedyLink.text
        }
        background: Rectangle {
            color: "transparent"
            radius: 4
            border.width: remedyLink.visualFocus ? 2 : 0
            border.color: line.textColor
        }
    }
}
