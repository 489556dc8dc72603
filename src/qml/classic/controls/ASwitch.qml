import QtQuick 2.15
import QtQuick.Controls 2.15

Switch {
    id: control

    implicitHeight: 28
    font.pixelSize: 13
    spacing: 10
    hoverEnabled: true
    opacity: enabled ? 1.0 : uiStyle.opacityDisabledState

    indicator: Rectangle {
        implicitWidth: 40
        implicitHeight: 22
        x: control.text.length > 0 ? control.width - width - control.rightPadding : control.leftPadding
        y: (control.height - height) / 2
        radius: height / 2
        color: control.checked ? uiStyle.generalSwitchBackgroundColorChecked : uiStyle.generalSwitchBackgroundColor
        border.width: control.visualFocus ? 1 : 0
        border.color: uiStyle.generalDefaultLabelColor

        Rectangle {
            width: 16
            height: 16
            radius: 8
            y: 3
            x: control.checked ? parent.width - width - 3 : 3
            color: control.checked ? uiStyle.generalSwitchIndicatorColorChecked : uiStyle.generalSwitchIndicatorColor
            Behavior on x { NumberAnimation { duration: 120 } }
        }
    }

    contentItem: Text {
        textFormat: Text.PlainText
        // The indicator counts into the implicit width, also without a text.
        rightPadding: control.indicator.width + (control.text.length > 0 ? control.spacing : 0)
        text: control.text
        font: control.font
        color: uiStyle.generalDefaultLabelColor
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
