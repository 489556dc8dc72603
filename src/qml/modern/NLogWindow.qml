import QtQuick 2.15
import QtQuick.Controls 2.15
import AButton 1.0
import ABrightLabel 1.0

// The client's log as it is written, over the whole window.
Rectangle {
    id: logWindow

    function open() {
        visible = true
        lines.positionViewAtEnd()
        forceActiveFocus()
    }
    function close() { visible = false }

    objectName: "logWindow"
    visible: false
    color: nStyle.appBackgroundColor
    focus: visible
    Keys.onEscapePressed: close()

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
    }

    Item {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: nStyle.pageSpacing
        height: 44

        ABrightLabel {
            anchors.left: parent.left
            anchors.right: buttons.left
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: 22
            text: qsTr("Logs")
        }
        Row {
            id: buttons
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8

            AButton {
                objectName: "logCopyButton"
                secondary: true
                text: qsTr("Copy")
                onClicked: logListModel.copyToClipboard()
            }
            AButton {
                objectName: "logOpenFolderButton"
                secondary: true
                text: qsTr("Open folder")
                onClicked: logger.openLogFolder()
            }
            NIconButton {
                objectName: "logCloseButton"
                iconName: "close"
                toolTipText: qsTr("Close")
                onClicked: logWindow.close()
            }
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.margins: nStyle.pageSpacing
        radius: 8
        color: nStyle.generalBackgroundColor
        border.color: nStyle.borderColor

        ListView {
            id: lines
            objectName: "logLines"
            anchors.fill: parent
            anchors.margins: 8
            clip: true
            model: logListModel
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
            // New lines keep the view at the end while it is there.
            property bool following: true
            onMovementEnded: following = atYEnd
            onCountChanged: if (following && logWindow.visible) positionViewAtEnd()

            delegate: Text {
                width: ListView.view.width - 12
                text: model.Text
                wrapMode: Text.WrapAnywhere
                font.family: "monospace"
                font.pixelSize: 12
                color: nStyle.primaryBlackColor
                textFormat: Text.PlainText
            }
        }
    }
}
