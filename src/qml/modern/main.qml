import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Window 2.12
import "../shared"

ApplicationWindow {
    id: mainWindow
    objectName: "ApplicationWindow"
    width: settings.wideMode ? 1440 : 540
    minimumWidth: width
    maximumWidth: width
    height: 812
    minimumHeight: height
    maximumHeight: height
    flags: Qt.Window | Qt.WindowTitleHint | Qt.WindowSystemMenuHint | Qt.WindowCloseButtonHint | Qt.WindowMinimizeButtonHint
    title: sysInfo.appName()
    visible: false
    property alias criticalServiceError: page.criticalServiceError
    color: nStyle.appBackgroundColor
    Component.onCompleted: {
        x = (Screen.width - width) / 2
        y = (Screen.height - height) / 2
    }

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
        textColor: nStyle.primaryBlackColor
    }
}
