import QtQuick 2.15
import QtQuick.Controls 2.15
import AToolTip 1.0

// A square button that shows one of the style's icons, with its meaning as a tool tip.
AbstractButton {
    id: control

    property string iconName: ""
    property string toolTipText: ""

    implicitWidth: 40
    implicitHeight: 40
    hoverEnabled: true
    Accessible.name: toolTipText
    opacity: !enabled ? nStyle.opacityDisabledState : down ? nStyle.opacityPressedState : 1.0

    contentItem: Item {
        NIcon {
            anchors.centerIn: parent
            name: control.iconName
        }
    }

    background: Rectangle {
        radius: 8
        color: control.hovered || control.visualFocus ? nStyle.navigationButtonBackgroundColor : "transparent"
    }

    NFocusRing {
        shown: control.visualFocus
    }

    AToolTip {
        visible: (control.hovered || control.visualFocus) && control.toolTipText.length > 0
        text: control.toolTipText
    }
}
