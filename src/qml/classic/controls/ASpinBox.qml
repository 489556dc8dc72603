import QtQuick 2.15
import QtQuick.Controls 2.15

SpinBox {
    id: control

    implicitHeight: 36
    implicitWidth: 130
    editable: true
    font.pixelSize: 13
    opacity: enabled ? 1.0 : uiStyle.opacityDisabledState

    contentItem: TextInput {
        text: control.displayText
        font: control.font
        color: uiStyle.generalDefaultLabelColor
        selectionColor: uiStyle.generalTabSelectedColor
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
        implicitWidth: 34
        radius: 4
        color: control.up.pressed ? uiStyle.generalButtonBackgroundColorPressed : uiStyle.generalButtonBackgroundColor
        opacity: control.value < control.to ? 1.0 : uiStyle.opacityDisabledState
        Text {
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: "+"
            font.pixelSize: 18
            color: control.up.pressed ? uiStyle.generalButtonTextColorPressed : uiStyle.generalButtonTextColor
        }
    }

    down.indicator: Rectangle {
        x: control.mirrored ? parent.width - width : 0
        height: parent.height
        implicitWidth: 34
        radius: 4
        color: control.down.pressed ? uiStyle.generalButtonBackgroundColorPressed : uiStyle.generalButtonBackgroundColor
        opacity: control.value > control.from ? 1.0 : uiStyle.opacityDisabledState
        Text {
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: "\u2212"
            font.pixelSize: 18
            color: control.down.pressed ? uiStyle.generalButtonTextColorPressed : uiStyle.generalButtonTextColor
        }
    }

    background: Rectangle {
        radius: 4
        color: uiStyle.generalSectionColor
        border.width: control.activeFocus ? 2 : 1
        border.color: control.activeFocus ? uiStyle.generalTabSelectedColor : uiStyle.generalTextFieldBorderColor
    }
}
