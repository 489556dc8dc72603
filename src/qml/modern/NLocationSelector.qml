import QtQuick 2.15
import AGreyLabel 1.0
import ALabel 1.0
import AMouseAreaHandler 1.0

// The chosen location; a click opens the server list.
NCard {
    id: selector

    property string locationText: ""
    property string imageSource: ""
    signal clicked()

    implicitHeight: 68
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Location: %1").arg(selector.locationText)
    Accessible.onPressAction: selector.clicked()
    Keys.onReturnPressed: selector.clicked()
    Keys.onEnterPressed: selector.clicked()
    Keys.onSpacePressed: selector.clicked()

    NFocusRing {
        shown: selector.activeFocus
        radius: selector.radius + 2
    }

    Image {
        id: flag
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: 32
        height: 22
        fillMode: Image.PreserveAspectFit
        visible: selector.imageSource.length > 0
        // The flags are vectors: drawn at the shown size, sharp on every screen.
        sourceSize: Qt.size(width, height)
        source: selector.imageSource
    }
    NIcon {
        anchors.centerIn: flag
        visible: !flag.visible
        name: "globe"
    }
    Column {
        anchors.left: flag.right
        anchors.leftMargin: 12
        anchors.right: arrow.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        AGreyLabel {
            width: parent.width
            text: qsTr("Location")
        }
        ALabel {
            objectName: "chosenLocationText"
            width: parent.width
            text: selector.locationText
            font.pixelSize: 16
            font.bold: true
            wrapMode: Text.WordWrap
            maximumLineCount: 2
        }
    }
    NIcon {
        id: arrow
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        name: "arrow_right"
    }
    AMouseAreaHandler {
        anchors.fill: parent
        anchors.margins: -selector.padding
        onClicked: selector.clicked()
    }
}
