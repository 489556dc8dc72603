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

    // The widest the line may be; a longer text is cut at its end.
    property real maximumWidth: 100000

    spacing: 10

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: 12
        height: 12
        radius: 6
        color: vpnCore.switchingTo.length > 0 ? nStyle.vpnConnectionButtonConnectedStateColor1
             : row.connectionState === ConnectionState.Connected ? nStyle.vpnConnectionButtonConnectedStateColor2
             : row.connectionState === ConnectionState.Disconnected ? nStyle.gray02Color
             : nStyle.vpnConnectionButtonConnectedStateColor1
    }
    ABrightLabel {
        objectName: "connectionStateText"
        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: 20
        width: Math.min(implicitWidth, row.maximumWidth - x)
        // A long place name gets smaller before it is cut.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 14
        elide: Text.ElideRight
        // A switch of servers reads as one change, whatever the tunnels do meanwhile.
        text: vpnCore.switchingTo.length > 0 ? qsTr("Switching to %1...").arg(vpnCore.switchingTo)
                                             : Utils.stateText(row.connectionState, row.names)
    }
}
