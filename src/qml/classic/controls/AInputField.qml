import QtQuick 2.15
import QtQuick.Controls 2.15

// An underlined entry field for forms and search; `iconSource` shows a leading icon.
TextField {
    id: control

    property string iconSource: ""
    property bool invalid: false

    implicitHeight: 38
    leftPadding: iconSource.length > 0 ? 30 : 2
    rightPadding: 2
    font.pixelSize: 14
    color: uiStyle.generalDefaultLabelColor
    placeholderTextColor: Qt.rgba(color.r, color.g, color.b, 0.5)
    selectionColor: uiStyle.generalTabSelectedColor
    selectedTextColor: "#ffffff"
    selectByMouse: true
    opacity: enabled ? 1.0 : uiStyle.opacityDisabledState

    background: Item {
        Image {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            sourceSize: Qt.size(40, 40)
            source: control.iconSource
            visible: control.iconSource.length > 0
        }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: control.activeFocus || control.invalid ? 2 : 1
            color: control.invalid ? (uiStyle.darkStyle ? "#ff6b6b" : "#c62828")
                                   : control.activeFocus ? uiStyle.generalTabSelectedColor : uiStyle.generalTextFieldBorderColor
        }
    }
}
