import QtQuick 2.15
import QtQuick.Controls 2.15

// A single-line text field in a frame; `invalid` marks the frame while the text is not acceptable.
TextField {
    id: control

    property bool invalid: false

    implicitHeight: 36
    leftPadding: 10
    rightPadding: 10
    font.pixelSize: 13
    color: uiStyle.generalDefaultLabelColor
    placeholderTextColor: Qt.rgba(color.r, color.g, color.b, 0.5)
    selectionColor: uiStyle.generalTabSelectedColor
    selectedTextColor: "#ffffff"
    selectByMouse: true
    opacity: enabled ? 1.0 : uiStyle.opacityDisabledState

    background: Rectangle {
        radius: 4
        color: uiStyle.generalSectionColor
        border.width: control.activeFocus || control.invalid ? 2 : 1
        border.color: control.invalid ? (uiStyle.darkStyle ? "#ff6b6b" : "#c62828")
                                      : control.activeFocus ? uiStyle.generalTabSelectedColor : uiStyle.generalTextFieldBorderColor
    }
}
