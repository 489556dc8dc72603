import QtQuick 2.15
import AButton 1.0
import AGreyLabel 1.0

// Settings the running tunnel was made without wait for the next connection: says so, and offers
// to reconnect now.
Column {
    id: notice

    visible: vpnCore.settingsAwaitReconnection
    spacing: 6

    AGreyLabel {
        objectName: "reconnectNoticeText"
        width: notice.width
        wrapMode: Text.WordWrap
        elide: Text.ElideNone
        horizontalAlignment: Text.AlignHCenter
        text: qsTr("Your new settings apply from the next connection.")
    }
    AButton {
        objectName: "reconnectNowButton"
        anchors.horizontalCenter: parent.horizontalCenter
        secondary: true
        text: qsTr("Reconnect now")
        onClicked: vpnCore.reconnect()
    }
}
