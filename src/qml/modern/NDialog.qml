import QtQuick 2.15
import ABrightLabel 1.0

// A dialog card over the dimmed window: opened and closed with a short animation.
FocusScope {
    id: dialog

    property alias title: titleLabel.text
    property int cardWidth: 440
    default property alias content: body.data
    readonly property bool isOpen: visible && !closing
    property bool closing: false
    signal closed()

    function open() {
        closing = false
        hide.stop()
        visible = true
        forceActiveFocus()
        show.restart()
    }

    function close() {
        if (!visible || closing)
            return
        closing = true
        show.stop()
        hide.restart()
    }

    anchors.fill: parent
    visible: false
    Keys.onEscapePressed: close()

    Rectangle {
        id: dim
        anchors.fill: parent
        color: "#000000"
        opacity: 0

        MouseArea {
            // Clicks beside the card close it; none reach the page below.
            anchors.fill: parent
            hoverEnabled: true
            onClicked: dialog.close()
        }
    }

    Rectangle {
        id: card
        anchors.centerIn: parent
        width: Math.min(dialog.cardWidth, dialog.width - 48)
        height: Math.min(column.implicitHeight + 48, dialog.height - 48)
        radius: nStyle.dialogRadius
        color: nStyle.generalBackgroundColor
        border.color: nStyle.borderColor
        opacity: 0
        scale: 0.9

        MouseArea {
            anchors.fill: parent
        }

        Column {
            id: column
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 24
            spacing: 16

            Item {
                width: column.width
                height: Math.max(titleLabel.implicitHeight, closeIcon.height)

                ABrightLabel {
                    id: titleLabel
                    anchors.left: parent.left
                    anchors.right: closeIcon.left
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    font.pixelSize: 20
                }
                NIconButton {
                    id: closeIcon
                    objectName: dialog.objectName.length > 0 ? dialog.objectName + "CloseIcon" : ""
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    iconName: "close"
                    toolTipText: qsTr("Close")
                    onClicked: dialog.close()
                }
            }
            Column {
                id: body
                width: column.width
                spacing: 12
            }
        }
    }

    ParallelAnimation {
        id: show
        NumberAnimation { target: dim; property: "opacity"; to: 0.55; duration: 180 }
        NumberAnimation { target: card; property: "opacity"; to: 1; duration: 180 }
        NumberAnimation { target: card; property: "scale"; to: 1; duration: 180; easing.type: Easing.OutCubic }
    }
    SequentialAnimation {
        id: hide
        ParallelAnimation {
            NumberAnimation { target: dim; property: "opacity"; to: 0; duration: 140 }
            NumberAnimation { target: card; property: "opacity"; to: 0; duration: 140 }
            NumberAnimation { target: card; property: "scale"; to: 0.9; duration: 140 }
        }
        ScriptAction {
            script: {
                dialog.visible = false
                dialog.closing = false
                dialog.closed()
            }
        }
    }
}
