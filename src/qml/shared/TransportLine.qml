import QtQuick 2.15
import AGreyLabel 1.0

// The transport of the tunnel running or being made; with the automatic choice, the one being
// tried until a tunnel is up.
AGreyLabel {
    objectName: "transportText"
    horizontalAlignment: Text.AlignHCenter
    visible: text.length > 0
    text: vpnCore.tryingTransport.length > 0 ? qsTr("Trying %1...").arg(vpnCore.tryingTransport)
        : vpnCore.transportName.length > 0 ? qsTr("Over %1").arg(vpnCore.transportName)
        : ""
}
