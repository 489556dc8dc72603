import QtQuick 2.15
import QtQuick.Controls 2.15
import ABrightLabel 1.0
import AButton 1.0
import AGreyLabel 1.0
import AInputField 1.0
import ALabel 1.0
import "../shared"
import "../shared/Utils.js" as Utils

// Signs the user in with the provider's account.
Item {
    id: page

    property bool busy: false
    signal loggedIn()

    function signIn() {
        if (userName.text.trim().length === 0 || password.text.length === 0) {
            errorLabel.text = qsTr("The username or password is not correct")
            return
        }
        errorLabel.text = ""
        busy = true
        networkApi.api2Login(userName.text, password.text)
    }

    objectName: "loginPage"
    Component.onCompleted: if (visible) userName.forceActiveFocus()
    onVisibleChanged: {
        errorLabel.text = ""
        password.text = ""
        password.echoMode = TextInput.Password
        if (visible) {
            userName.text = settings.userName
            userName.forceActiveFocus()
        }
    }

    Connections {
        target: networkApi
        function onRequestLoginFinished(errorMessage) {
            if (!page.busy)
                return
            page.busy = false
            errorLabel.text = errorMessage
            if (errorMessage.length > 0)
                return
            // The application asked for the WireGuard account with the credentials stored until
            // now; new ones need a request of their own.
            const changed = settings.userName !== Utils.simplified(userName.text)
                            || settings.password !== Utils.simplified(password.text)
            settings.userName = userName.text
            settings.password = password.text
            settings.saveGeneralSettings()
            if (changed)
                qmlApp.requestWirequardData()
            password.text = ""
            qmlApp.loginPassed()
            qmlApp.checkForNewUpdate()
            page.loggedIn()
        }
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 2 * 40
        spacing: 14

        ABrightLabel {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Sign in")
            font.pixelSize: 22
        }
        AGreyLabel {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            text: qsTr("Sign in with the account of your VPN provider.")
        }
        Item { width: 1; height: 6 }
        AInputField {
            id: userName
            objectName: "userNameField"
            width: parent.width
            placeholderText: qsTr("Username")
            maximumLength: env.maxUserNameOrEmailLength
            enabled: !page.busy
            onAccepted: password.forceActiveFocus()
        }
        AInputField {
            id: password
            objectName: "passwordField"
            width: parent.width
            placeholderText: qsTr("Password")
            echoMode: TextInput.Password
            rightPadding: showPassword.width + 4
            enabled: !page.busy
            onAccepted: page.signIn()

            ShowPasswordButton {
                id: showPassword
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                field: password
                focusColor: uiStyle.generalTabSelectedColor
            }
        }
        Item { width: 1; height: 6 }
        AButton {
            objectName: "loginButton"
            width: parent.width
            implicitHeight: 40
            text: qsTr("Sign in")
            enabled: !page.busy
            onClicked: page.signIn()
        }
        BusyIndicator {
            objectName: "loginBusyIndicator"
            anchors.horizontalCenter: parent.horizontalCenter
            running: page.busy
            visible: running
            implicitWidth: 32
            implicitHeight: 32
        }
        ALabel {
            id: errorLabel
            objectName: "loginErrorText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            visible: text.length > 0
            // The themes have no error colour; this red reads on the dark and the light look.
            color: uiStyle.darkStyle ? "#ff8a8a" : "#c62828"
        }
    }
}
