import QtQuick 2.15
import QtQuick.Controls 2.15

// A single-line text field; `invalid` marks the frame while its text is not acceptable.
TextField {
    id: control

    property bool invalid: false

    implicitHeight: 44
    leftPadding: 12
    rightPadding: 12
    font.pixelSize: 14
    color: nStyle.primaryBlackColor
    placeholderTextColor: nStyle.greyLabelColor
    selectionColor: nStyle.selectionColor
    selectedTextColor: "#ffffff"
    selectByMouse: true
    opacity: enabled ? 1.0 : nStyle.opacityDisabledState

    background: Rectangle {
        radius: 8
        color: nStyle.generalBackgroundColor
        border.width: control.activeFocus || control.invalid ? 2 : 1
        border.color: control.invalid ? (nStyle.darkMode ? "#ff6b6b" : "#c62828")
                                      : control.activeFocus ? nStyle.accentColor : nStyle.borderColor
    }
}
