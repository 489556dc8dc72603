import QtQuick 2.15
import AGreyLabel 1.0

// The transport of the tunnel running or being made.
AGreyLabel {
    objectName: "transportText"
    horizontalAlignment: Text.AlignHCenter
    visible: vpnCore.transportName.length > 0
    text: qsTr("Over %1").arg(vpnCore.transportName)
}
