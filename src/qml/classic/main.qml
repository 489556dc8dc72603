import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import "../shared"

// The classic main window: a narrow page with the connect button; the server list, the
// settings and the log view slide over it.
ApplicationWindow {
    id: window

    property bool criticalServiceError: false
    // Stored credentials sign in by themselves at start (the application asks for the account);
    // the theme editor previews the connection page, which needs no account.
    property bool signedIn: env.themeEditorMode || settings.vaildCredentials()

    function closeOverlays() {
        serverListWindow.close()
        settingsWindow.close()
        logWindow.close()
    }
    function raiseMainWindow() {
        visible = true
        raise()
        requestActivate()
        showNormal()
    }
    function raiseSettingsWindow() {
        // The kill-switch notice stays: closing it would lift the block behind the user's back.
        serverListWindow.close()
        logWindow.close()
        if (signedIn)
            settingsWindow.open()
        raiseMainWindow()
    }
    function triggerVpnState() {
        if (signedIn && !criticalServiceError)
            handler.trigger()
    }
    function saveUnsavedData() { settingsWindow.save() }
    function setCriticalServiceError() { criticalServiceError = true }
    function gotoLoginPage() {
        closeOverlays()
        signedIn = false
    }

    objectName: "ApplicationWindow"
    width: 400
    height: qmlApp.windowHeight()
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height
    flags: Qt.Window | Qt.WindowTitleHint | Qt.WindowSystemMenuHint | Qt.WindowCloseButtonHint | Qt.WindowMinimizeButtonHint
    title: sysInfo.appName()
    visible: false
    color: uiStyle.generalBackgroundColor
    Component.onCompleted: {
        x = (Screen.width - width) / 2
        y = (Screen.height - height) / 2
    }

    onClosing: {
        saveUnsavedData()
        if (sysInfo.desktopSessionUbuntu()) {
            close.accepted = false
            showMinimized()
        }
        qmlApp.scheduleMinimizedMessage()
    }

    ConnectionHandler {
        id: handler
        onMessage: connectionPage.showMessage(text)
        onKillSwitchEvent: killSwitchDialog.open()
    }

    ServerChoice {
        id: serverChoice
    }

    Image {
        anchors.fill: parent
        source: uiStyle.generalBackgroundImage
        visible: source.toString().length > 0
        fillMode: Image.PreserveAspectCrop
    }

    Header {
        id: header
        anchors.top: parent.top
        width: parent.width
    }

    LoginPage {
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: !window.signedIn
        onLoggedIn: window.signedIn = true
    }

    ConnectionPage {
        id: connectionPage
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: window.signedIn
        serverChoice: serverChoice
        criticalServiceError: window.criticalServiceError
        onTriggered: handler.trigger()
        onServerListRequested: serverListWindow.open()
        onSettingsRequested: settingsWindow.open()
    }

    ServerListWindow {
        id: serverListWindow
        anchors.fill: parent
        serverChoice: serverChoice
    }

    SettingsWindow {
        id: settingsWindow
        anchors.fill: parent
        onShowLogsRequested: logWindow.open()
        onLogoutRequested: qmlApp.logout()
    }

    LogWindow {
        id: logWindow
        anchors.fill: parent
    }

    KillSwitchDialog {
        id: killSwitchDialog
    }

    // The theme editor exists only in theme-editor mode; the window itself is the live preview.
    Loader {
        active: env.themeEditorMode
        sourceComponent: ThemeEditor {
            mainWindow: window
        }
    }
}
