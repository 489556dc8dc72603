import QtQuick 2.15
import QtQuick.Controls 2.15

SpinBox {
    id: control

    implicitHeight: 44
    implicitWidth: 140
    editable: true
    font.pixelSize: 14
    opacity: enabled ? 1.0 : nStyle.opacityDisabledState

    contentItem: TextInput {
        text: control.displayText
        font: control.font
        color: nStyle.primaryBlackColor
        selectionColor: nStyle.selectionColor
        selectedTextColor: "#ffffff"
        horizontalAlignment: Qt.AlignHCenter
        verticalAlignment: Qt.AlignVCenter
        readOnly: !control.editable
        validator: control.validator
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        selectByMouse: true
    }

    up.indicator: Rectangle {
        x: control.mirrored ? 0 : parent.width - width
        height: parent.height
        implicitWidth: 40
        radius: 8
        color: control.up.pressed ? nStyle.backgroundAccentColor : "transparent"
        Text {
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: "+"
            font.pixelSize: 20
            color: control.value < control.to ? nStyle.primaryBlackColor : nStyle.greyLabelColor
        }
    }

    down.indicator: Rectangle {
        x: control.mirrored ? parent.width - width : 0
        height: parent.height
        implicitWidth: 40
        radius: 8
        color: control.down.pressed ? nStyle.backgroundAccentColor : "transparent"
        Text {
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: "\u2212"
            font.pixelSize: 20
            color: control.value > control.from ? nStyle.primaryBlackColor : nStyle.greyLabelColor
        }
    }

    background: Rectangle {
        radius: 8
        color: nStyle.generalBackgroundColor
        border.width: control.activeFocus ? 2 : 1
        border.color: control.activeFocus ? nStyle.accentColor : nStyle.borderColor
    }
}
