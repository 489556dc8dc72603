import QtQuick 2.15
import QtQuick.Controls 2.15
import ".."

Switch {
    id: control

    // Without a text the indicator alone decides the size.
    implicitWidth: leftPadding + rightPadding + (text.length > 0 ? implicitContentWidth : implicitIndicatorWidth)
    implicitHeight: 32
    font.pixelSize: 14
    spacing: 12
    hoverEnabled: true
    opacity: enabled ? 1.0 : nStyle.opacityDisabledState

    indicator: Rectangle {
        implicitWidth: 44
        implicitHeight: 24
        x: control.text.length > 0 ? control.width - width - control.rightPadding : control.leftPadding
        y: (control.height - height) / 2
        radius: height / 2
        // The unchecked track is a tint of the same colour, so both states read apart in every look.
        color: control.checked ? nStyle.switchBackgroundColorChecked
                               : Qt.rgba(trackColor.r, trackColor.g, trackColor.b, 0.25)
        border.width: control.checked ? 0 : 1
        border.color: nStyle.switchBackgroundColor
        property color trackColor: nStyle.switchBackgroundColor

        NFocusRing {
            gap: 4
            radius: height / 2
            shown: control.visualFocus
        }

        Rectangle {
            width: 18
            height: 18
            radius: 9
            y: 3
            x: control.checked ? parent.width - width - 3 : 3
            color: control.checked ? nStyle.switchIndicatorColorChecked : nStyle.switchIndicatorColor
            border.width: control.checked ? 0 : 1
            border.color: nStyle.switchBackgroundColor
            Behavior on x { NumberAnimation { duration: 120 } }
        }
    }

    contentItem: Text {
        textFormat: Text.PlainText
        leftPadding: 0
        rightPadding: control.text.length > 0 ? control.indicator.width + control.spacing : 0
        text: control.text
        font: control.font
        color: nStyle.primaryBlackColor
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
