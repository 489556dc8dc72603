import QtQuick 2.15
import QtQuick.Controls 2.15
import AButton 1.0
import AGreyLabel 1.0

// The client's log lines as they are written.
OverlayWindow {
    id: window

    objectName: "logWindow"
    title: qsTr("Logs")
    backObjectName: "logBackButton"
    onVisibleChanged: if (visible) lines.positionViewAtEnd()

    ListView {
        id: lines
        objectName: "logList"
        anchors.fill: parent
        anchors.margins: 8
        anchors.bottomMargin: 56
        clip: true
        model: logListModel
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
        onCountChanged: if (atYEnd || !moving) positionViewAtEnd()

        delegate: Text {
            width: ListView.view.width - 10
            text: model.Text.replace(/\t/g, "  ")
            wrapMode: Text.WrapAnywhere
            font.pixelSize: 10
            font.family: "monospace"
            color: uiStyle.generalDefaultLabelColor
        }
    }

    AButton {
        objectName: "openLogFolderButton"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTr("Open log folder")
        onClicked: logger.openLogFolder()
    }
}
