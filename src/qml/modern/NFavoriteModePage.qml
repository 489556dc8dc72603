import QtQuick 2.15
import QtQuick.Controls 2.15
import ABrightLabel 1.0
import AButton 1.0
import AGreyLabel 1.0
import ARadioButton 1.0

// Lets a new user choose between the nearest server and a location of their own.
Item {
    id: page

    signal done(bool nearestServer)

    objectName: "favoriteModePage"

    Column {
        anchors.centerIn: parent
        width: Math.min(380, page.width - 2 * nStyle.pageSpacing)
        spacing: 12

        ABrightLabel {
            width: parent.width
            font.pixelSize: 24
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            text: qsTr("How do you want to connect?")
        }
        ButtonGroup { id: modes }
        ARadioButton {
            id: nearest
            objectName: "favoriteModeNearestRadio"
            width: parent.width
            checked: true
            ButtonGroup.group: modes
            text: qsTr("To the fastest server")
        }
        AGreyLabel {
            width: parent.width
            leftPadding: 34
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            text: qsTr("The client measures which server answers first.")
        }
        ARadioButton {
            objectName: "favoriteModeChosenRadio"
            width: parent.width
            ButtonGroup.group: modes
            text: qsTr("To a location I choose")
        }
        AButton {
            objectName: "favoriteModeContinueButton"
            width: parent.width
            text: qsTr("Continue")
            onClicked: page.done(nearest.checked)
        }
    }
}
