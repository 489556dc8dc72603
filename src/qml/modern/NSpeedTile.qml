import QtQuick 2.15
import AGreyLabel 1.0
import ALabel 1.0

// The traffic of one direction since the tunnel came up.
Item {
    id: tile

    property string iconName: ""
    property string title: ""
    property var speed: null
    property alias valueObjectName: value.objectName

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
        }
        ALabel {
            id: value
            width: parent.width
            font.pixelSize: 17
            font.bold: true
            text: tile.speed ? (tile.speed.dimension.length > 0 ? tile.speed.value + " " + tile.speed.dimension : tile.speed.value) : "0"
        }
    }
}
