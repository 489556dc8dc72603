import QtQuick 2.15
import QtQuick.Controls 2.15

// Shows or hides the text of a password field; sits at the field's right end, reached by Tab.
AbstractButton {
    id: control

    property TextField field: null
    property color focusColor: "transparent"
    readonly property bool passwordShown: field !== null && field.echoMode === TextInput.Normal

    objectName: "showPasswordButton"
    implicitWidth: 32
    implicitHeight: 32
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    opacity: !enabled ? 0.5 : down ? 0.7 : 1.0
    text: passwordShown ? qsTr("Hide password") : qsTr("Show password")
    Accessible.role: Accessible.Button
    Accessible.name: text
    onClicked: if (field) field.echoMode = passwordShown ? TextInput.Password : TextInput.Normal

    contentItem: Item {
        Image {
            anchors.centerIn: parent
            width: 20
            height: 20
            sourceSize: Qt.size(40, 40)
            // The line icons of the modern look, in the stroke colour of the current look.
            source: "qrc:/resources/icons/n/" + (control.passwordShown ? "hide_password" : "show_password")
                    + (theme.darkStyle ? "_dark" : "_light") + ".png"
        }
    }

    background: Rectangle {
        radius: 6
        color: "transparent"
        border.width: control.visualFocus ? 2 : 0
        border.color: control.focusColor
    }

    ToolTip.visible: hovered
    ToolTip.delay: 600
    ToolTip.text: text
}
