import QtQuick 2.15
import ALabel 1.0

// Dims the window and blocks it while something the user waits for is under way.
Rectangle {
    id: page

    property alias text: label.text

    objectName: "busyPage"
    color: Qt.rgba(0, 0, 0, 0.55)
    visible: false

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
    }

    Rectangle {
        anchors.centerIn: parent
        width: Math.max(column.implicitWidth + 48, 220)
        height: column.implicitHeight + 48
        radius: nStyle.dialogRadius
        color: nStyle.generalBackgroundColor
        border.color: nStyle.borderColor

        Column {
            id: column
            anchors.centerIn: parent
            spacing: 16

            NBusyIndicator {
                anchors.horizontalCenter: parent.horizontalCenter
                running: page.visible
            }
            ALabel {
                id: label
                objectName: "busyPageText"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Please wait...")
            }
        }
    }
}
