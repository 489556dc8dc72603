import QtQuick 2.15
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

    spacing: 4

    AGreyLabel {
        objectName: "ipInfoText"
        width: item.width
        // While the kill switch blocks everything, no address is what the world sees.
        text: vpnCore.internetBlocked ? qsTr("Internet is blocked by the kill switch") : vpnCore.currentIpInfoText
    }
    Row {
        spacing: 8
        width: item.width
        Image {
            anchors.verticalCenter: parent.verticalCenter
            source: item.flagSource
            visible: item.flagSource.length > 0 && !vpnCore.internetBlocked
            width: 22
            height: 15
            fillMode: Image.PreserveAspectFit
        }
        ALabel {
            objectName: "currentIpText"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x
            text: vpnCore.internetBlocked ? qsTr("Blocked") : item.address.length > 0 ? item.address : "\u2013"
            font.pixelSize: 18
            font.bold: true
        }
    }
    AGreyLabel {
        objectName: "currentLocation"
        width: item.width
        text: vpnCore.internetBlocked ? qsTr("Connect again, or unblock it") : item.place
        // Stays shown while empty: its line keeps the page from jumping during a look-up.
    }
}
