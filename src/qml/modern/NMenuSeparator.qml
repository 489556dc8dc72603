import QtQuick 2.15

Item {
    implicitHeight: 17

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        height: 1
        color: nStyle.borderColor
    }
}
