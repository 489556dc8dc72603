import QtQuick 2.15
import QtQuick.Controls 2.15

// The pages of the main window, made once its first frame is on screen (main.qml's "content").
// A file of its own: their types are loaded only then, not with the window.
Item {
    readonly property bool connectEnabled: vpnPage.connectEnabled

    function saveUnsavedData() { settingsPage.save() }
    function closeOverlays() {
        dialogs.closeAll()
        logWindow.close()
    }
    function showMessage(text) { vpnPage.showMessage(text) }
    function openKillSwitchDialog() { killSwitchDialog.open() }
    function openLogWindow() { logWindow.open() }

    // Holds the keyboard focus for the workspace below.
    focus: true

    Item {
        id: workspace
        anchors.fill: parent
        visible: mainWindow.signedIn
        // Holds the keyboard focus while no control does, so that Esc always reaches it.
        focus: true
        // Esc goes back from a side page (dialogs close themselves first).
        Keys.onEscapePressed: {
            if (mainWindow.wideMode || mainWindow.sidePage === "") {
                event.accepted = false
                return
            }
            mainWindow.sidePage = ""
        }

        NMenuPanel {
            id: menuPanel
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            serverListSelected: mainWindow.serverListShown
            settingsSelected: mainWindow.settingsShown
            onServerListClicked: mainWindow.showServerList()
            onSettingsClicked: {
                if (!mainWindow.wideMode && mainWindow.sidePage === "settings")
                    mainWindow.sidePage = ""
                else
                    mainWindow.showSettings()
            }
            onFeedbackClicked: dialogs.open("NBugReportDialog")
            onAccountClicked: dialogs.open("NAccountDialog")
            onAboutClicked: dialogs.open("NAboutDialog")
        }

        Item {
            id: pages
            anchors.left: menuPanel.right
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom

            readonly property real sideX: mainWindow.wideMode ? vpnPage.width + 1 : 0

            NVpnPage {
                id: vpnPage
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: mainWindow.wideMode ? 540 : pages.width
                visible: mainWindow.wideMode || mainWindow.sidePage === ""
                criticalServiceError: mainWindow.criticalServiceError
                headerVisible: settings.menuInIconMode
                locationText: choice.locationText
                locationImageSource: choice.locationImageSource
                onConnectClicked: handler.trigger()
                onLocationClicked: mainWindow.showServerList()
                onSettingsRequested: {
                    mainWindow.showSettings()
                    settingsPage.showTop()
                }
            }
            Rectangle {
                x: vpnPage.width
                width: 1
                height: parent.height
                visible: mainWindow.wideMode
                color: nStyle.borderColor
            }
            NServerListPage {
                id: serverListPage
                x: pages.sideX
                width: pages.width - x
                height: pages.height
                visible: mainWindow.serverListShown
                backVisible: !mainWindow.wideMode
                serverChoice: choice
                onBackClicked: mainWindow.sidePage = ""
                onServerPicked: if (!mainWindow.wideMode) mainWindow.sidePage = ""
            }
            NSettingsPage {
                id: settingsPage
                x: pages.sideX
                width: pages.width - x
                height: pages.height
                visible: mainWindow.settingsShown
                backVisible: !mainWindow.wideMode
                onBackClicked: mainWindow.sidePage = ""
                onShowLogsRequested: logWindow.open()
            }
        }
    }

    NInitialSetup {
        id: setup
        anchors.fill: parent
        visible: !mainWindow.signedIn && !splash.visible
        onFinished: {
            mainWindow.signedIn = true
            mainWindow.sidePage = ""
            qmlApp.checkForNewUpdate()
        }
    }

    NDialogFactory {
        id: dialogs
        objectName: "dialogFactory"
        anchors.fill: parent
    }

    NKillSwitchDialog {
        id: killSwitchDialog
    }

    NLogWindow {
        id: logWindow
        anchors.fill: parent
    }

    NBusyPage {
        anchors.fill: parent
        visible: setup.visible && setup.busy
        text: qsTr("Signing in...")
    }
}
