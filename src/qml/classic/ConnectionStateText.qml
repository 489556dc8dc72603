import QtQuick 2.15
import ConnectionState 1.0
import ABrightLabel 1.0
import "../shared/Utils.js" as Utils

// The connection state in words.
ABrightLabel {
    readonly property var names: [qsTr("Disconnected"), qsTr("Preparing..."), qsTr("Connecting..."), qsTr("Connected"),
                                  qsTr("Disconnecting..."), qsTr("Reconnecting..."), qsTr("Connection error"), qsTr("Unknown")]

    objectName: "connectionStateText"
    horizontalAlignment: Text.AlignHCenter
    font.pixelSize: 18
    color: vpnCore.connectionState === ConnectionState.Connected ? uiStyle.connectionPageVpnTimerLabelColor
                                                                 : uiStyle.generalBrightLabelColor
    elide: Text.ElideRight
    // A switch of servers reads as one change, whatever the tunnels do meanwhile.
    text: vpnCore.switchingTo.length > 0 ? qsTr("Switching to %1...").arg(vpnCore.switchingTo)
                                         : Utils.stateText(vpnCore.connectionState, names)
}
