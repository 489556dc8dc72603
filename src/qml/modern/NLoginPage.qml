import QtQuick 2.15
import ABrightLabel 1.0
import AButton 1.0
import AGreyLabel 1.0
import ALabel 1.0
import AMouseAreaHandler 1.0
import ATextField 1.0
import "../shared"

// Signs the user in with the provider's account; "Remember me" fills the fields and signs in at
// once the next time.
Item {
    id: page

    property bool busy: false
    // Hiding the page before it was ever shown must not touch the stored choice.
    property bool shown: false
    signal loggedIn()

    function signIn() {
        if (userName.text.trim().length === 0 || password.text.length === 0) {
            // Nothing was checked yet: the fields are only incomplete.
            errorLabel.text = qsTr("Enter your user name and password")
            return
        }
        errorLabel.text = ""
        busy = true
        networkApi.api2Login(userName.text, password.text)
    }

    function appear() {
        shown = true
        errorLabel.text = ""
        rememberMe.checked = settings.rememberMe
        if (settings.rememberMe) {
            userName.text = settings.userName
            password.text = settings.password
            if (userName.text.length > 0 && password.text.length > 0)
                signIn()
        }
        userName.forceActiveFocus()
    }

    objectName: "loginPage"

    // The page may be made already visible (after the splash): that is its first showing too.
    Component.onCompleted: if (visible) appear()
    onVisibleChanged: {
        if (visible) {
            appear()
        } else if (shown) {
            shown = false
            userName.text = ""
            password.text = ""
            password.echoMode = TextInput.Password
            settings.rememberMe = rememberMe.checked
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
            // QML handlers run before the application's own slot, which then asks for the
            // WireGuard account with the credentials stored here.
            settings.userName = userName.text
            settings.password = password.text
            settings.saveGeneralSettings()
            page.loggedIn()
            qmlApp.loginPassed()
        }
    }

    Column {
        id: form
        anchors.centerIn: parent
        width: Math.min(380, page.width - 2 * nStyle.pageSpacing)
        spacing: 10

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 72
            height: 72
            fillMode: Image.PreserveAspectFit
            // Drawn at the shown size: the logo is a vector.
            sourceSize: Qt.size(width, height)
            source: nStyle.generalLogoFileName
        }
        ABrightLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            font.pixelSize: 26
            text: qsTr("Sign in")
        }
        AGreyLabel {
            width: form.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            text: qsTr("Sign in with the account of your VPN provider.")
        }
        Item { width: 1; height: 8 }

        AGreyLabel { text: qsTr("Username") }
        ATextField {
            id: userName
            objectName: "userNameField"
            width: form.width
            maximumLength: env.maxUserNameOrEmailLength
            placeholderText: qsTr("Username")
            enabled: !page.busy
            KeyNavigation.tab: password
            onAccepted: password.forceActiveFocus()
        }
        AGreyLabel { text: qsTr("Password") }
        ATextField {
            id: password
            objectName: "passwordField"
            width: form.width
            echoMode: TextInput.Password
            rightPadding: showPassword.width + 8
            placeholderText: qsTr("Password")
            enabled: !page.busy
            onAccepted: page.signIn()

            ShowPasswordButton {
                id: showPassword
                anchors.right: parent.right
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                field: password
                focusColor: nStyle.accentColor
            }
        }
        NCheckBox {
            id: rememberMe
            objectName: "rememberMeCheckBox"
            text: qsTr("Remember me")
            enabled: !page.busy
        }
        AButton {
            objectName: "loginButton"
            width: form.width
            text: qsTr("Sign in")
            enabled: !page.busy
            onClicked: page.signIn()
        }
        ALabel {
            id: errorLabel
            objectName: "loginErrorText"
            width: form.width
            // Keeps its room while empty, so the form does not jump when a message comes.
            height: Math.max(implicitHeight, 20)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            color: nStyle.darkMode ? "#ff8a80" : "#b71c1c"
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 24

            ALabel {
                objectName: "forgotPasswordLink"
                visible: env.forgotPasswordItemVisible()
                text: qsTr("Forgot password?")
                color: nStyle.accentColor
                font.underline: forgotArea.containsMouse
                AMouseAreaHandler {
                    id: forgotArea
                    anchors.fill: parent
                    onClicked: env.openUrl(env.wesiteLink())
                }
            }
            ALabel {
                objectName: "signUpLink"
                visible: env.signUpItemVisible()
                text: qsTr("Create an account")
                color: nStyle.accentColor
                font.underline: signUpArea.containsMouse
                AMouseAreaHandler {
                    id: signUpArea
                    anchors.fill: parent
                    onClicked: env.openUrl(env.signUpItemLink())
                }
            }
        }
    }
}
