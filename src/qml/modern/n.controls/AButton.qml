import QtQuick 2.15
import QtQuick.Controls 2.15
import ".."
import "../../shared/Utils.js" as Utils

// A filled accent button; `secondary` makes it an outlined one for the less important action.
Button {
    id: control

    property bool secondary: false
    readonly property color fillColor: secondary ? "transparent" : nStyle.accentColor
    readonly property color textColor: secondary ? nStyle.primaryBlackColor
                                                 : Utils.readableOn(fillColor, "#ffffff", nStyle.primaryBlackColor)

    implicitHeight: 44
    implicitWidth: Math.max(120, implicitContentWidth + leftPadding + rightPadding)
    leftPadding: 20
    rightPadding: 20
    font.pixelSize: 15
    font.bold: !secondary
    hoverEnabled: true
    opacity: !enabled ? nStyle.opacityDisabledState : down ? nStyle.opacityPressedState
                                                   : hovered ? nStyle.opacityHoveredState : 1.0

    contentItem: Item {
        readonly property real iconSpace: icon.visible ? icon.width + 8 : 0
        implicitWidth: iconSpace + label.implicitWidth
        implicitHeight: Math.max(icon.height, label.implicitHeight)

        Image {
            id: icon
            anchors.verticalCenter: parent.verticalCenter
            x: Math.max(0, (parent.width - parent.implicitWidth) / 2)
            source: control.icon.source
            visible: source.toString().length > 0
            width: 20
            height: 20
            sourceSize: Qt.size(40, 40)
        }
        Text {
            textFormat: Text.PlainText
            id: label
            anchors.verticalCenter: parent.verticalCenter
            x: icon.visible ? icon.x + parent.iconSpace : Math.max(0, (parent.width - width) / 2)
            width: Math.min(implicitWidth, parent.width - parent.iconSpace)
            text: control.text
            font: control.font
            color: control.textColor
            elide: Text.ElideRight
        }
    }

    background: Rectangle {
        radius: 8
        color: control.fillColor
        border.width: control.secondary ? 1 : 0
        border.color: nStyle.borderColor

        NFocusRing {
            gap: 3
            radius: 10
            shown: control.visualFocus
        }
    }
}
