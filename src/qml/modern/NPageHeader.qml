import QtQuick 2.15
import ABrightLabel 1.0

// The title of a page, with a way back to the connection page where the page covers it.
Item {
    id: header

    property alias title: titleLabel.text
    property bool backVisible: true
    property alias backObjectName: back.objectName
    signal backClicked()

    implicitHeight: 56

    NIconButton {
        id: back
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        visible: header.backVisible
        iconName: "back"
        toolTipText: qsTr("Back")
        onClicked: header.backClicked()
    }
    ABrightLabel {
        id: titleLabel
        anchors.left: header.backVisible ? back.right : parent.left
        anchors.leftMargin: header.backVisible ? 8 : 0
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: 22
    }
}
