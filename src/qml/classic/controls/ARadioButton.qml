import QtQuick 2.15
import QtQuick.Controls 2.15

RadioButton {
    id: control

    implicitHeight: 30
    font.pixelSize: 13
    spacing: 10
    hoverEnabled: true
    opacity: enabled ? 1.0 : uiStyle.opacityDisabledState

    indicator: Rectangle {
        implicitWidth: 18
        implicitHeight: 18
        x: control.leftPadding
        y: (control.height - height) / 2
        radius: width / 2
        color: uiStyle.generalRadioButtonBackgroundColor
        border.width: control.visualFocus ? 2 : 1.5
        border.color: control.checked ? uiStyle.generalRadioButtonSelectedColor : uiStyle.generalRadioButtonBorderColor

        Rectangle {
            anchors.centerIn: parent
            width: 10
            height: 10
            radius: 5
            color: uiStyle.generalRadioButtonSelectedColor
            visible: control.checked
        }
    }

    contentItem: Text {
        textFormat: Text.PlainText
        leftPadding: control.indicator.width + control.spacing
        text: control.text
        font: control.font
        color: uiStyle.generalDefaultLabelColor
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
