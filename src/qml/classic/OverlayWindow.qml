import QtQuick 2.15
import ABrightLabel 1.0
import AMouseAreaHandler 1.0
import "ClassicUtils.js" as ClassicUtils

// A page that slides over the main window, with its title and a way back.
Rectangle {
    id: overlay

    property alias title: titleLabel.text
    property alias backObjectName: back.objectName
    readonly property bool shown: visible && x === 0
    default property alias content: body.data
    signal aboutToClose()

    function open() {
        if (visible)
            return
        slide.enabled = false
        x = width
        slide.enabled = true
        visible = true
        x = 0
        // Escape goes back; the page's fields take the focus when clicked.
        forceActiveFocus()
    }
    function close() {
        if (!visible)
            return
        aboutToClose()
        visible = false
    }

    visible: false
    color: uiStyle.generalBackgroundColor
    // Clicks must not reach the page below.
    MouseArea { anchors.fill: parent; hoverEnabled: true; acceptedButtons: Qt.AllButtons }

    Behavior on x { id: slide; NumberAnimation { duration: 180; easing.type: Easing.OutCubic } }

    Rectangle {
        id: bar
        width: parent.width
        height: 50
        color: uiStyle.settingsPageHeaderBackgroundColor

        Item {
            id: backButton
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: 50
            height: 50

            Image {
                anchors.centerIn: parent
                width: 24
                height: 24
                sourceSize: Qt.size(48, 48)
                source: ClassicUtils.iconOn(uiStyle, "back", bar.color)
                opacity: back.opacityForState
            }
            AMouseAreaHandler {
                id: back
                anchors.fill: parent
                onClicked: overlay.close()
            }
        }
        ABrightLabel {
            id: titleLabel
            anchors.left: backButton.right
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: 17
            color: uiStyle.settingsPageDefaultLabelColor1
        }
    }

    Item {
        id: body
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
    }

    Keys.onEscapePressed: close()
}
