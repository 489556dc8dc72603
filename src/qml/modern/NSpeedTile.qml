import QtQuick 2.15
import AGreyLabel 1.0
import ALabel 1.0

// The traffic of one direction since the tunnel came up, and its rate now.
Item {
    id: tile

    property string iconName: ""
    property string title: ""
    property var speed: null
    // Bytes per second, shown under the total.
    property var rate: null
    property alias valueObjectName: value.objectName
    property alias rateObjectName: rateLabel.objectName

    implicitHeight: Math.max(icon.height, texts.implicitHeight)

    NIcon {
        id: icon
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        name: tile.iconName
    }
    Column {
        id: texts
        anchors.left: icon.right
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        AGreyLabel {
            width: parent.width
            text: tile.title
            // A long word of another language gets smaller rather than cut.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
        }
        ALabel {
            id: value
            width: parent.width
            font.pixelSize: 17
            font.bold: true
            // Totals of three digits and more keep their unit.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 11
            text: tile.speed ? (tile.speed.dimension.length > 0 ? tile.speed.value + " " + tile.speed.dimension : tile.speed.value) : "0"
        }
        AGreyLabel {
            id: rateLabel
            width: parent.width
            visible: tile.rate !== null
            text: tile.rate ? qsTr("%1/s").arg(tile.rate.dimension.length > 0 ? tile.rate.value + " " + tile.rate.dimension : tile.rate.value + " B") : ""
        }
    }
}
