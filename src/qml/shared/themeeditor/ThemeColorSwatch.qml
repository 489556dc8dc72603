import QtQuick 2.15
import QtQuick.Controls 2.15

// A colour of a property as a small field; a click asks for a new one. "auto" (the style picks
// the colour) shows as a struck-out field.
AbstractButton {
    id: swatch

    property string colorText: ""
    property string caption: ""
    readonly property bool automatic: colorText.length === 0 || colorText === "auto"
    readonly property color swatchColor: automatic ? "transparent" : colorText

    implicitWidth: Math.max(34, captionLabel.implicitWidth)
    implicitHeight: 26 + (caption.length > 0 ? captionLabel.implicitHeight : 0)
    hoverEnabled: true

    ToolTip.visible: hovered
    ToolTip.delay: 500
    ToolTip.text: automatic ? qsTr("Chosen by the style") : colorText

    contentItem: Column {
        Item {
            width: swatch.width
            height: 26

            // A chequered ground shows through transparent colours.
            Grid {
                anchors.fill: parent
                anchors.margins: 1
                columns: 6
                clip: true
                Repeater {
                    model: 24
                    Rectangle {
                        width: 6
                        height: 6
                        color: (index + Math.floor(index / 6)) % 2 === 0 ? "#ffffff" : "#c8c8c8"
                    }
                }
            }
            Rectangle {
                anchors.fill: parent
                color: swatch.swatchColor
                border.width: swatch.hovered ? 2 : 1
                border.color: swatch.hovered ? "#2d7ff9" : "#60000000"
                radius: 3
            }
            Text {
                textFormat: Text.PlainText
                anchors.centerIn: parent
                visible: swatch.automatic
                text: qsTr("auto")
                font.pixelSize: 10
                color: "#404040"
            }
        }
        Label {
            textFormat: Text.PlainText
            id: captionLabel
            width: swatch.width
            horizontalAlignment: Text.AlignHCenter
            visible: swatch.caption.length > 0
            text: swatch.caption
            font.pixelSize: 10
        }
    }
}
