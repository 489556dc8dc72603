import QtQuick 2.15
import ABrightLabel 1.0
import AButton 1.0
import AGreyLabel 1.0
import ALabel 1.0
import ATextField 1.0

// Signs a new user up where the provider allows it in the client.
Item {
    id: page

    property bool busy: false
    signal created()
    signal loginRequested()

    objectName: "createAccountPage"

    Connections {
        target: networkApi
        function onRequestCreateUserFinished(errorMessage) {
            if (!page.busy)
                return
            page.busy = false
            errorLabel.text = errorMessage
            if (errorMessage.length === 0)
                page.created()
        }
    }

    Column {
        anchors.centerIn: parent
        width: Math.min(380, page.width - 2 * nStyle.pageSpacing)
        spacing: 10

        ABrightLabel {
            font.pixelSize: 26
            text: qsTr("Create an account")
        }
        ATextField {
            id: email
            objectName: "createAccountEmailField"
            width: parent.width
            maximumLength: env.maxUserNameOrEmailLength
            placeholderText: qsTr("E-mail")
        }
        ATextField {
            id: userName
            objectName: "createAccountUserNameField"
            width: parent.width
            maximumLength: env.maxUserNameOrEmailLength
            placeholderText: qsTr("Username")
        }
        ATextField {
            id: password
            objectName: "createAccountPasswordField"
            width: parent.width
            echoMode: TextInput.Password
            placeholderText: qsTr("Password")
        }
        AButton {
            objectName: "createAccountButton"
            width: parent.width
            text: qsTr("Create account")
            enabled: !page.busy && email.text.indexOf("@") > 0 && userName.text.trim().length > 0 && password.text.length > 0
            onClicked: {
                errorLabel.text = ""
                page.busy = true
                networkApi.api2CreateUser(email.text, userName.text, password.text, 0)
            }
        }
        ALabel {
            id: errorLabel
            objectName: "createAccountErrorText"
            width: parent.width
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            visible: text.length > 0
            color: nStyle.darkMode ? "#ff8a80" : "#b71c1c"
        }
        AGreyLabel {
            objectName: "createAccountLoginLink"
            text: qsTr("I already have an account")
            color: nStyle.accentColor
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: page.loginRequested()
            }
        }
    }
}
