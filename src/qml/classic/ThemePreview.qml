import QtQuick 2.15
import QtQuick.Controls 2.15
import ConnectionState 1.0
import ABrightLabel 1.0
import AButton 1.0
import AGreyLabel 1.0
import ALabel 1.0
import AComboBox 1.0
import ARadioButton 1.0
import ASectionHeader 1.0
import ASmallGreyLabel 1.0
import ASpinBox 1.0
import ASwitch 1.0
import ATabButton 1.0
import ATextField 1.0

// The classic look in every state: the connection button off, busy and on, a list on the
// sample rows, and each kind of control.
Rectangle {
    id: preview

    property int previewState: ConnectionState.Disconnected

    objectName: "themePreview"
    color: uiStyle.generalBackgroundColor

    Flickable {
        id: flick
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: column.implicitHeight + 24
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

        Column {
            id: column
            x: 16
            y: 12
            width: flick.width - 32
            spacing: 10

            TabBar {
                id: states
                objectName: "themePreviewStates"
                width: parent.width
                background: Rectangle { color: uiStyle.generalTabBackgroundColor }
                onCurrentIndexChanged: preview.previewState = [ConnectionState.Disconnected, ConnectionState.Connecting,
                                                               ConnectionState.Connected][currentIndex]
                ATabButton { text: qsTr("Disconnected") }
                ATabButton { text: qsTr("Connecting") }
                ATabButton { text: qsTr("Connected") }
            }

            Item {
                width: parent.width
                height: 270

                ConnectButton {
                    objectName: "previewConnectButton"
                    anchors.centerIn: parent
                    connectionState: preview.previewState
                }
            }

            DurationPill {
                anchors.horizontalCenter: parent.horizontalCenter
            }

            ASectionHeader {
                width: parent.width
                text: qsTr("List")
            }
            ListView {
                objectName: "themePreviewList"
                width: parent.width
                height: contentHeight
                interactive: false
                model: simpleListModel
                delegate: Rectangle {
                    width: ListView.view.width
                    height: 40
                    // The first row shows the active colour.
                    color: index === 0 ? uiStyle.generalListViewItemActiveColor : uiStyle.generalListViewItemBackgroundColor

                    ALabel {
                        anchors.left: parent.left
                        anchors.leftMargin: 14
                        anchors.verticalCenter: parent.verticalCenter
                        text: model.ItemData
                    }
                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 1
                        color: uiStyle.generalListViewSeparatorColor
                    }
                }
            }

            ASectionHeader {
                width: parent.width
                text: qsTr("Labels")
            }
            ALabel { text: qsTr("Label 1: ordinary text") }
            ABrightLabel { text: qsTr("Label 2: bright text") }
            AGreyLabel { text: qsTr("Label 4: grey text") }
            ASmallGreyLabel { text: qsTr("Label 5: small grey text") }

            ASectionHeader {
                width: parent.width
                text: qsTr("Controls")
            }
            Row {
                spacing: 10
                AButton { text: qsTr("Button") }
                AButton { text: qsTr("Secondary"); secondary: true }
            }
            ASwitch { width: parent.width; text: qsTr("Switch"); checked: true }
            ASwitch { width: parent.width; text: qsTr("Switch") }
            ARadioButton { text: qsTr("Radio button"); checked: true }
            ARadioButton { text: qsTr("Radio button") }
            ATextField { width: parent.width; placeholderText: qsTr("Text field") }
            AComboBox {
                width: parent.width
                model: [qsTr("Combo box"), qsTr("Second entry"), qsTr("Third entry")]
            }
            ASpinBox { value: 5 }
        }
    }
}
