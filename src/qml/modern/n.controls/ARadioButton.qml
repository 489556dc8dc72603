import QtQuick 2.15
import QtQuick.Controls 2.15

RadioButton {
    id: control

    implicitHeight: 36
    font.pixelSize: 14
    spacing: 12
    hoverEnabled: true
    opacity: enabled ? 1.0 : nStyle.opacityDisabledState

    indicator: Rectangle {
        implicitWidth: 22
        implicitHeight: 22
        x: control.leftPadding
        y: (control.height - height) / 2
        radius: width / 2
        color: nStyle.radioButtonBackgroundColor
        border.width: control.checked || control.visualFocus ? 2 : 1.5
        border.color: control.checked ? nStyle.radioButtonSelectedColor : nStyle.radioButtonBorderColor

        Rectangle {
            anchors.centerIn: parent
            width: 12
            height: 12
            radius: 6
            color: nStyle.radioButtonSelectedColor
            visible: control.checked
        }
    }

    contentItem: Text {
        textFormat: Text.PlainText
        leftPadding: control.indicator.width + control.spacing
        text: control.text
        font: control.font
        color: nStyle.primaryBlackColor
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
