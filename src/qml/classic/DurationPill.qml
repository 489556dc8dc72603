import QtQuick 2.15
import ConnectionState 1.0

// The time online under its caption, on the duration background.
Rectangle {
    id: pill

    implicitWidth: Math.max(200, content.implicitWidth + 40)
    implicitHeight: 48
    radius: 8
    color: uiStyle.connectionPageVpnDurationBackgroundColor

    Column {
        id: content
        anchors.centerIn: parent
        spacing: 1

        Text {
            textFormat: Text.PlainText
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Time online")
            font.pixelSize: 11
            color: uiStyle.connectionPageVpnDurationLabelColor
            opacity: 0.8
        }
        Text {
            textFormat: Text.PlainText
            objectName: "onlineTimeText"
            anchors.horizontalCenter: parent.horizontalCenter
            text: vpnCore.vpnOnlineTime.length > 0 ? vpnCore.vpnOnlineTime : "00:00:00"
            font.pixelSize: 17
            font.bold: true
            font.family: "monospace"
            color: vpnCore.connectionState === ConnectionState.Connected ? uiStyle.connectionPageVpnTimerLabelColor
                                                                         : uiStyle.connectionPageVpnDurationLabelColor
        }
    }
}
