import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import "../shared"

ApplicationWindow {
    id: mainWindow

    // The privileged service is missing: nothing can be connected for the rest of the run.
    property bool criticalServiceError: false
    property bool signedIn: false
    // What covers the connection page in the slim window: "", "servers" or "settings". The wide
    // window shows the server list or the settings beside it instead.
    property string sidePage: ""
    readonly property bool wideMode: settings.wideMode
    readonly property bool serverListShown: wideMode ? settings.serverListVisibleInWideMode : sidePage === "servers"
    readonly property bool settingsShown: wideMode ? !settings.serverListVisibleInWideMode : sidePage === "settings"
    // The width before the last change, not bound: the window grows around its centre.
    property real previousWidth: 0

    function raiseMainWindow() {
        visible = true
        raise()
        requestActivate()
        showNormal()
    }
    function raiseSettingsWindow() {
        // The kill-switch notice stays: closing it lifts the block, which is the user's call.
        pages().closeOverlays()
        showSettings()
        raiseMainWindow()
    }
    function triggerVpnState() {
        if (pages().connectEnabled)
            handler.trigger()
    }
    // On the way out: nothing to save when the pages were never made.
    function saveUnsavedData() {
        if (content.item)
            content.item.saveUnsavedData()
    }
    function setCriticalServiceError() { criticalServiceError = true }
    function gotoLoginPage() {
        if (content.item)
            content.item.closeOverlays()
        signedIn = false
        sidePage = ""
    }
    // The pages are made once the splash is on screen, so that the window shows at once; or
    // earlier, when something needs them first (a hidden start draws no frame).
    function pages() {
        content.active = true
        return content.item
    }

    function showServerList() {
        if (wideMode)
            settings.serverListVisibleInWideMode = true
        else
            sidePage = sidePage === "servers" ? "" : "servers"
    }
    function showSettings() {
        if (wideMode)
            settings.serverListVisibleInWideMode = false
        else
            sidePage = "settings"
    }
    // Wide mode grows the window around its centre, as far as the screen allows.
    function recentre(oldWidth) {
        var left = Screen.virtualX
        var right = left + Screen.desktopAvailableWidth
        var newX = x + (oldWidth - width) / 2
        x = Math.max(left, Math.min(newX, right - width))
    }

    objectName: "ApplicationWindow"
    width: wideMode ? 1440 : 540
    minimumWidth: width
    maximumWidth: width
    height: 812
    minimumHeight: height
    maximumHeight: height
    flags: Qt.Window | Qt.WindowTitleHint | Qt.WindowSystemMenuHint | Qt.WindowCloseButtonHint | Qt.WindowMinimizeButtonHint
    title: sysInfo.appName()
    visible: false
    color: nStyle.appBackgroundColor

    Component.onCompleted: {
        x = (Screen.width - width) / 2
        y = (Screen.height - height) / 2
        previousWidth = width
    }
    onWidthChanged: {
        if (previousWidth > 0)
            recentre(previousWidth)
        previousWidth = width
    }
    onWideModeChanged: {
        // The page open in the slim window stays open beside the connection page, and back.
        if (wideMode) {
            if (sidePage !== "")
                settings.serverListVisibleInWideMode = sidePage === "servers"
        }
        sidePage = ""
    }

    onFrameSwapped: if (!content.active) Qt.callLater(pages)
    onClosing: {
        if (sysInfo.desktopSessionUbuntu()) {
            close.accepted = false
            showMinimized()
        }
        qmlApp.scheduleMinimizedMessage()
    }

    Shortcut {
        sequence: "Shift+L"
        onActivated: pages().openLogWindow()
    }
    Shortcut {
        sequence: "Ctrl+L"
        onActivated: logger.openLogFolder()
    }

    ConnectionHandler {
        id: handler
        onMessage: pages().showMessage(text)
        onKillSwitchEvent: pages().openKillSwitchDialog()
    }

    // Not "serverChoice": in the pages' component a page's own property of that name would hide it.
    ServerChoice {
        id: choice
    }

    Loader {
        id: content
        anchors.fill: parent
        active: false
        focus: true
        sourceComponent: Item {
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
    }

    // Over the pages while they are made; a notice opened meanwhile shows when it fades.
    NSplashScreenPage {
        id: splash
        anchors.fill: parent
        onFinished: mainWindow.pages()
    }

    // Theme-editor mode only: the editor window, to the left of this one and moving with it.
    Loader {
        active: env.themeEditorMode
        source: "../shared/themeeditor/ThemeEditorWindow.qml"
        onLoaded: item.mainWindow = Window.window
    }
}
