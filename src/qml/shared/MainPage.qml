import QtQuick 2.12
import QtQuick.Controls 2.12
import QtQuick.Layouts 1.12
import ConnectionState 1.0

// The connection page: sign-in, the connect button, the state, the current IP and a server choice.
Item {
    id: page

    property bool criticalServiceError: false
    property bool signedIn: false
    property color textColor: "black"
    property color accentColor: "#2d7ff9"

    function trigger() { handler.trigger() }
    function showLogin() {
        signedIn = false
        password.text = ""
    }

    ConnectionHandler {
        id: handler
        onMessage: { toolTip.text = text; toolTip.visible = text.length > 0 }
        onKillSwitchEvent: killSwitchDialog.open()
    }

    Connections {
        target: networkApi
        function onRequestLoginFinished(errorMessage) {
            busy.running = false
            loginError.text = errorMessage
            if (errorMessage.length === 0) {
                settings.userName = userName.text
                settings.password = password.text
                settings.saveGeneralSettings()
                page.signedIn = true
                qmlApp.loginPassed()
                qmlApp.checkForNewUpdate()
            }
        }
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 40, 420)
        spacing: 12
        visible: !page.signedIn

        Label { textFormat: Text.PlainText; text: qsTr("Log in"); font.pixelSize: 22; color: page.textColor; Layout.alignment: Qt.AlignHCenter }
        TextField { id: userName; objectName: "userNameField"; placeholderText: qsTr("Username"); Layout.fillWidth: true; selectByMouse: true }
        TextField { id: password; objectName: "passwordField"; placeholderText: qsTr("Password"); echoMode: TextInput.Password; Layout.fillWidth: true; selectByMouse: true }
        Button {
            objectName: "loginButton"
            text: qsTr("Log in")
            Layout.fillWidth: true
            enabled: !busy.running
            onClicked: {
                if (userName.text.length === 0 || password.text.length === 0) {
                    loginError.text = qsTr("The username or password is not correct")
                    return
                }
                loginError.text = ""
                busy.running = true
                networkApi.api2Login(userName.text, password.text)
            }
        }
        BusyIndicator { id: busy; running: false; visible: running; Layout.alignment: Qt.AlignHCenter }
        Label { textFormat: Text.PlainText; id: loginError; color: "#d32f2f"; wrapMode: Text.WordWrap; Layout.fillWidth: true }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 12
        visible: page.signedIn

        CriticalErrorArea { visible: page.criticalServiceError; Layout.fillWidth: true }

        Button {
            id: connectButton
            objectName: "connectButton"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 200
            Layout.preferredHeight: 64
            enabled: !page.criticalServiceError
            text: vpnCore.vpnConnected ? qsTr("Disconnect") : qsTr("Connect")
            onClicked: handler.trigger()
            ToolTip { id: toolTip; timeout: 5000 }
        }
        BusyIndicator {
            Layout.alignment: Qt.AlignHCenter
            running: vpnCore.connectionState === ConnectionState.Preparing || vpnCore.connectionState === ConnectionState.Connecting
                     || vpnCore.connectionState === ConnectionState.Disconnecting || vpnCore.connectionState === ConnectionState.Reconnecting
            visible: running
        }
        Label { textFormat: Text.PlainText; objectName: "ipInfoText"; text: vpnCore.currentIpInfoText; color: page.textColor; Layout.alignment: Qt.AlignHCenter }
        Label {
            textFormat: Text.PlainText
            objectName: "currentLocation"
            text: vpnCore.currentLocation ? vpnCore.currentLocation.ip() + "  " + vpnCore.currentLocation.countryAndCity() : ""
            color: page.textColor
            Layout.alignment: Qt.AlignHCenter
        }
        Label { textFormat: Text.PlainText; text: qsTr("Connecting time") + ": " + vpnCore.vpnOnlineTime; color: page.textColor; Layout.alignment: Qt.AlignHCenter }
        Label {
            textFormat: Text.PlainText
            text: "\u2193 " + vpnCore.downloaded.readableString + "   \u2191 " + vpnCore.uploaded.readableString
            color: page.textColor
            Layout.alignment: Qt.AlignHCenter
        }
        Label { textFormat: Text.PlainText; text: qsTr("Recommended servers"); font.bold: true; color: page.textColor }
        ListView {
            objectName: "recommendedServers"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: recomendedServersModel
            delegate: ItemDelegate {
                width: ListView.view.width
                text: CountryName + " \u2013 " + City
                icon.source: CountryFlagSource
                icon.color: "transparent"
                onClicked: vpnCore.setVpnServerIp(Id, CountryName + ", " + City)
            }
        }
    }

    Dialog {
        id: killSwitchDialog
        title: qsTr("Killswitch event")
        modal: true
        anchors.centerIn: parent
        standardButtons: Dialog.Close
        Label { textFormat: Text.PlainText; text: qsTr("Connection to Internet is blocked") }
        onClosed: vpnCore.disableKillSwitch()
    }
}
