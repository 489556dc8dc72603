import QtQuick 2.15
import ConnectionState 1.0
import ABrightLabel 1.0
import "../shared/Utils.js" as Utils

// The connection state in words, with a dot in the state's colour.
Row {
    id: row

    readonly property int connectionState: vpnCore.connectionState
    readonly property var names: [qsTr("Not connected"), qsTr("Preparing..."), qsTr("Connecting..."), qsTr("Connected"),
                                  qsTr("Disconnecting..."), qsTr("Reconnecting..."), qsTr("Connection error"), qsTr("Unknown")]

    spacing: 10

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: 12
        height: 12
        radius: 6
        color: row.connectionState === ConnectionState.Connected ? nStyle.vpnConnectionButtonConnectedStateColor2
             : row.connectionState === ConnectionState.Disconnected ? nStyle.gray02Color
             : nStyle.vpnConnectionButtonConnectedStateColor1
    }
    ABrightLabel {
        objectName: "connectionStateText"
        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: 20
        text: Utils.stateText(row.connectionState, row.names)
    }
}
