import QtQuick 2.15
import ABrightLabel 1.0

// The side menu with the application's name; folds to a strip of icons.
Rectangle {
    id: panel

    readonly property bool iconMode: settings.menuInIconMode
    property alias serverListSelected: menu.serverListSelected
    property alias settingsSelected: menu.settingsSelected
    signal serverListClicked()
    signal settingsClicked()
    signal feedbackClicked()
    signal accountClicked()
    signal aboutClicked()

    objectName: "menuPanel"
    width: iconMode ? 64 : 200
    color: nStyle.menuColor

    Rectangle {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 1
        color: nStyle.borderColor
    }

    Item {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 72

        Image {
            id: logo
            anchors.left: parent.left
            anchors.leftMargin: 18
            anchors.verticalCenter: parent.verticalCenter
            visible: !panel.iconMode
            width: 28
            height: 28
            fillMode: Image.PreserveAspectFit
            // Drawn at the shown size: the logo is a vector.
            sourceSize: Qt.size(width, height)
            source: nStyle.generalLogoFileName
        }
        ABrightLabel {
            anchors.left: logo.right
            anchors.leftMargin: 10
            anchors.right: fold.left
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            visible: !panel.iconMode
            text: sysInfo.appName()
        }
        NIconButton {
            id: fold
            objectName: "menuCollapseButton"
            anchors.verticalCenter: parent.verticalCenter
            x: panel.iconMode ? (panel.width - width) / 2 : panel.width - width - 12
            iconName: panel.iconMode ? "menu_expand" : "menu_collapse"
            toolTipText: panel.iconMode ? qsTr("Expand menu") : qsTr("Collapse menu")
            onClicked: settings.menuInIconMode = !settings.menuInIconMode
        }
    }

    NMenu {
        id: menu
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.rightMargin: 1
        anchors.top: header.bottom
        iconMode: panel.iconMode
        onServerListClicked: panel.serverListClicked()
        onSettingsClicked: panel.settingsClicked()
        onFeedbackClicked: panel.feedbackClicked()
        onAccountClicked: panel.accountClicked()
        onAboutClicked: panel.aboutClicked()
    }
}
