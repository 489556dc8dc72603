import QtQuick 2.15
import QtQuick.Window 2.15
import "../shared"

// A plain window rather than the controls' ApplicationWindow: the first frame (the splash) needs
// no control, and the controls' module is loaded with the pages.
Window {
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
        // The pages and their types are loaded only when first needed.
        source: "NPages.qml"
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
