import QtQuick 2.15
import QtQuick.Controls 2.15

// An entry field on a tinted surface, for search boxes and forms; `iconName` names a leading icon
// of the style.
TextField {
    id: control

    property string iconName: ""
    property bool invalid: false

    implicitHeight: 44
    leftPadding: iconName.length > 0 ? 42 : 12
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
        color: nStyle.searchTextFieldBackgroundColor
        border.width: control.activeFocus || control.invalid ? 2 : 1
        border.color: control.invalid ? (nStyle.darkMode ? "#ff6b6b" : "#c62828")
                                      : control.activeFocus ? nStyle.accentColor : nStyle.borderColor

        Image {
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            sourceSize: Qt.size(40, 40)
            visible: control.iconName.length > 0
            source: {
                // iconSource() is a plain function: reading the look here makes the binding follow it.
                void nStyle.darkStyle
                return visible ? nStyle.iconSource(control.iconName) : ""
            }
        }
    }
}
