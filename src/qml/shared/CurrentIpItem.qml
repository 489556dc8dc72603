import QtQuick 2.15
import ConnectionState 1.0
import AGreyLabel 1.0
import ALabel 1.0

// The public address the backend sees, with its country: the home address, or the tunnel's exit.
Column {
    id: item

    readonly property var location: vpnCore.currentLocation
    readonly property string address: location ? location.ip() : ""
    readonly property string flagSource: location ? location.countryFlagSource() : ""
    readonly property string place: !location || location.countryCode().length === 0 ? ""
                                    : location.city().length > 0 ? location.countryAndCity() : location.countryName()

    readonly property bool checking: vpnCore.switchingTo.length > 0
                                     || (item.address.length === 0 && vpnCore.connectionState === ConnectionState.Connected)

    spacing: 4

    AGreyLabel {
        objectName: "ipInfoText"
        width: item.width
        // While the kill switch blocks everything, no address is what the world sees.
        text: vpnCore.internetBlocked ? qsTr("Internet is blocked by the kill switch")
            : vpnCore.switchingTo.length > 0 ? qsTr("Switching servers")
            : vpnCore.currentIpInfoText
    }
    Row {
        spacing: 8
        width: item.width
        Image {
            anchors.verticalCenter: parent.verticalCenter
            // The flags are vectors: drawn at the shown size, sharp on every screen.
            sourceSize: Qt.size(width, height)
            source: item.flagSource
            visible: item.flagSource.length > 0 && !vpnCore.internetBlocked && !item.checking
            width: 22
            height: 15
            fillMode: Image.PreserveAspectFit
        }
        ALabel {
            objectName: "currentIpText"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x
            // Up with no address yet, or between the tunnels of a switch: the look-up is under way.
            text: vpnCore.internetBlocked ? qsTr("Blocked")
                : item.checking ? qsTr("Checking...")
                : item.address.length > 0 ? item.address : "\u2013"
            font.pixelSize: 18
            font.bold: true
        }
    }
    AGreyLabel {
        objectName: "currentLocation"
        width: item.width
        text: vpnCore.internetBlocked ? qsTr("Connect again, or unblock it") : item.checking ? "" : item.place
        // Stays shown while empty: its line keeps the page from jumping during a look-up.
    }
}
