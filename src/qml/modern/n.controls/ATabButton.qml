import QtQuick 2.15
import QtQuick.Controls 2.15
import ".."

TabButton {
    id: control

    implicitHeight: 44
    font.pixelSize: 14
    leftPadding: 12
    rightPadding: 12
    hoverEnabled: true

    contentItem: Text {
        textFormat: Text.PlainText
        text: control.text
        font: control.font
        color: control.checked ? nStyle.tabFontColor : nStyle.greyLabelColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        opacity: control.hovered && !control.checked ? nStyle.opacityHoveredState : 1.0
    }

    background: Rectangle {
        color: nStyle.tabBackgroundColor
        NFocusRing {
            gap: -3
            radius: 6
            shown: control.visualFocus
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: control.checked ? 3 : 1
            color: control.checked ? nStyle.tabSelectedColor : nStyle.tabNonSelectedColor
            opacity: control.checked ? 1.0 : 0.5
        }
    }
}
