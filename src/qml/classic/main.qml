import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Window 2.12
import "../shared"

ApplicationWindow {
    id: mainWindow
    objectName: "ApplicationWindow"
    width: 400
    height: qmlApp.windowHeight()
    title: sysInfo.appName()
    visible: false
    property alias criticalServiceError: page.criticalServiceError

    function raiseMainWindow() {
        visible = true
        raise()
        requestActivate()
        showNormal()
    }
    function raiseSettingsWindow() { raiseMainWindow() }
    function triggerVpnState() { page.trigger() }
    function saveUnsavedData() {}
    function setCriticalServiceError() { page.criticalServiceError = true }
    function gotoLoginPage() { page.showLogin() }

    onClosing: {
        if (sysInfo.desktopSessionUbuntu()) {
            close.accepted = false
            showMinimized()
        }
        qmlApp.scheduleMinimizedMessage()
    }

    MainPage {
        id: page
        anchors.fill: parent
    }
}
