import QtQuick 2.15

// The entries of the side menu.
Column {
    id: menu

    property bool iconMode: false
    property bool serverListSelected: false
    property bool settingsSelected: false
    signal serverListClicked()
    signal settingsClicked()
    signal feedbackClicked()
    signal accountClicked()
    signal aboutClicked()

    spacing: 2

    NMenuItem {
        objectName: "menuServerList"
        width: menu.width
        iconMode: menu.iconMode
        iconName: "server_list"
        text: qsTr("Server list")
        selected: menu.serverListSelected
        onClicked: menu.serverListClicked()
    }
    NMenuItem {
        objectName: "menuSettings"
        width: menu.width
        iconMode: menu.iconMode
        iconName: "settings"
        text: qsTr("Settings")
        selected: menu.settingsSelected
        onClicked: menu.settingsClicked()
    }

    NMenuSeparator { width: menu.width }

    NMenuItem {
        objectName: "menuDarkMode"
        width: menu.width
        iconMode: menu.iconMode
        iconName: "dark_mode"
        text: qsTr("Dark mode")
        switchable: true
        checked: settings.darkMode
        onClicked: settings.darkMode = !settings.darkMode
    }
    NMenuItem {
        objectName: "menuWideScreen"
        width: menu.width
        iconMode: menu.iconMode
        iconName: "wide_screen"
        text: qsTr("Wide screen")
        switchable: true
        checked: settings.wideMode
        onClicked: settings.wideMode = !settings.wideMode
    }

    NMenuSeparator { width: menu.width }

    NMenuItem {
        objectName: "menuFeedback"
        width: menu.width
        iconMode: menu.iconMode
        iconName: "feedback"
        text: qsTr("Feedback")
        onClicked: menu.feedbackClicked()
    }
    NMenuItem {
        objectName: "menuAccount"
        width: menu.width
        iconMode: menu.iconMode
        iconName: "account"
        text: qsTr("Account")
        onClicked: menu.accountClicked()
    }
    NMenuItem {
        objectName: "menuAbout"
        width: menu.width
        iconMode: menu.iconMode
        iconName: "about"
        text: qsTr("About")
        onClicked: menu.aboutClicked()
    }

    NMenuSeparator { width: menu.width }

    NMenuItem {
        objectName: "menuQuit"
        width: menu.width
        iconMode: menu.iconMode
        iconName: "quit"
        text: qsTr("Quit")
        onClicked: qmlApp.onExitActionClicked()
    }
}
