import QtQuick 2.15
import ALabel 1.0
import AMouseAreaHandler 1.0
import AToolTip 1.0

// An entry of the side menu: an icon and a name, or only the icon while the menu is folded; a
// switch entry shows its state.
Item {
    id: item

    property string iconName: ""
    property alias text: label.text
    property bool iconMode: false
    property bool selected: false
    property bool switchable: false
    property bool checked: false
    signal clicked()

    implicitHeight: 44
    activeFocusOnTab: true
    Accessible.role: switchable ? Accessible.CheckBox : Accessible.MenuItem
    Accessible.name: text
    Accessible.checkable: switchable
    Accessible.checked: checked
    Accessible.onPressAction: item.clicked()
    Accessible.onToggleAction: item.clicked()
    Keys.onReturnPressed: item.clicked()
    Keys.onEnterPressed: item.clicked()
    Keys.onSpacePressed: item.clicked()

    NFocusRing {
        anchors.leftMargin: 6
        anchors.rightMargin: 6
        anchors.topMargin: 1
        anchors.bottomMargin: 1
        shown: item.activeFocus
    }

    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        anchors.topMargin: 2
        anchors.bottomMargin: 2
        radius: 8
        color: item.selected ? nStyle.backgroundAccentColor
             : area.containsMouse ? nStyle.navigationButtonBackgroundColor : "transparent"
    }
    Rectangle {
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: 3
        height: 24
        radius: 2
        color: nStyle.accentColor
        visible: item.selected
    }

    NIcon {
        id: icon
        anchors.verticalCenter: parent.verticalCenter
        x: item.iconMode ? (item.width - width) / 2 : 18
        name: item.iconName

        // A folded switch entry marks its on state on the icon.
        Rectangle {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: -3
            width: 10
            height: 10
            radius: 5
            visible: item.iconMode && item.switchable && item.checked
            color: nStyle.menuItemSwitchBackgroundColorChecked
            border.color: nStyle.menuColor
            border.width: 2
        }
    }

    ALabel {
        id: label
        anchors.left: icon.right
        anchors.leftMargin: 12
        anchors.right: indicator.visible ? indicator.left : parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        visible: !item.iconMode
        font.pixelSize: 14
        font.bold: item.selected
        // Longer names of other languages take a second line rather than lose their end.
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        lineHeight: 0.9
    }

    Rectangle {
        id: indicator
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        visible: item.switchable && !item.iconMode
        width: 32
        height: 18
        radius: 9
        color: item.checked ? nStyle.menuItemSwitchBackgroundColorChecked : nStyle.menuItemSwitchBackgroundColor

        Rectangle {
            y: 3
            x: item.checked ? parent.width - width - 3 : 3
            width: 12
            height: 12
            radius: 6
            color: item.checked ? nStyle.menuItemSwitchIndicatorColorChecked : nStyle.menuItemSwitchIndicatorColor
            Behavior on x { NumberAnimation { duration: 120 } }
        }
    }

    AMouseAreaHandler {
        id: area
        anchors.fill: parent
        onClicked: item.clicked()
    }
    AToolTip {
        visible: (item.iconMode || label.truncated) && area.containsMouse
        text: item.text
        x: item.width
        y: (item.height - height) / 2
    }
}
