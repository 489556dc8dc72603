import QtQuick 2.15
import ABrightLabel 1.0
import AButton 1.0
import AGreyLabel 1.0

// The end of a setup that signed a new user up.
Item {
    id: page

    signal done()

    objectName: "congratulationsPage"

    Column {
        anchors.centerIn: parent
        width: Math.min(380, page.width - 2 * nStyle.pageSpacing)
        spacing: 16

        NIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 64
            name: "check"
        }
        ABrightLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            font.pixelSize: 26
            text: qsTr("You are all set")
        }
        AGreyLabel {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            text: qsTr("Press the button on the next page to connect.")
        }
        AButton {
            objectName: "congratulationsDoneButton"
            width: parent.width
            text: qsTr("Start")
            onClicked: page.done()
        }
    }
}
