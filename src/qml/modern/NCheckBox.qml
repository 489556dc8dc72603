import QtQuick 2.15
import QtQuick.Controls 2.15

CheckBox {
    id: control

    implicitHeight: 36
    font.pixelSize: 14
    spacing: 10
    hoverEnabled: true
    opacity: enabled ? 1.0 : nStyle.opacityDisabledState

    indicator: Rectangle {
        implicitWidth: 22
        implicitHeight: 22
        x: control.leftPadding
        y: (control.height - height) / 2
        radius: 5
        color: control.checked ? nStyle.accentColor : nStyle.generalBackgroundColor
        border.width: control.checked ? 0 : (control.visualFocus ? 2 : 1.5)
        border.color: control.visualFocus ? nStyle.accentColor : nStyle.radioButtonBorderColor

        NIcon {
            anchors.centerIn: parent
            size: 18
            name: "check"
            plain: true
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
