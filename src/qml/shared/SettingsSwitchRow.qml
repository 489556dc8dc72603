import QtQuick 2.15
import AGreyLabel 1.0
import ALabel 1.0
import ASwitch 1.0

// A setting that is on or off: its name, an optional explanation and the switch.
Item {
    id: row

    property alias text: title.text
    property alias description: explanation.text
    property bool checked: false
    property alias switchObjectName: toggle.objectName
    signal toggled(bool checked)

    implicitHeight: Math.max(texts.implicitHeight, toggle.implicitHeight) + 12

    Column {
        id: texts
        anchors.left: parent.left
        anchors.right: toggle.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        opacity: row.enabled ? 1.0 : 0.5

        ALabel {
            id: title
            width: parent.width
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
        }
        AGreyLabel {
            id: explanation
            width: parent.width
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            visible: text.length > 0
        }
    }
    ASwitch {
        id: toggle
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        checked: row.checked
        // The switch has no text of its own: the row's name is its name.
        Accessible.name: row.text
        Accessible.description: row.description
        onToggled: row.toggled(checked)
    }
}
