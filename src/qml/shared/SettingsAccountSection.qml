import QtQuick 2.15
import AButton 1.0
import AGreyLabel 1.0
import ATextField 1.0

// The credentials the tunnel signs in with; saving also fetches the WireGuard account anew.
SettingsSection {
    id: section

    function reload() {
        userName.text = settings.userName
        password.text = settings.password
    }

    title: qsTr("Account")
    visible: env.settingsUserName()
    onVisibleChanged: if (visible) reload()
    Component.onCompleted: reload()

    AGreyLabel {
        width: section.width
        text: qsTr("Username")
    }
    ATextField {
        id: userName
        objectName: "settingsUserNameField"
        Accessible.name: qsTr("Username")
        width: section.width
        maximumLength: env.maxUserNameOrEmailLength
    }
    AGreyLabel {
        width: section.width
        text: qsTr("Password")
    }
    ATextField {
        id: password
        objectName: "settingsPasswordField"
        Accessible.name: qsTr("Password")
        width: section.width
        echoMode: TextInput.Password
    }
    Item { width: 1; height: 4 }
    AButton {
        objectName: "settingsSaveAccountButton"
        text: qsTr("Save")
        enabled: userName.text.trim().length > 0 && password.text.length > 0
                 && (userName.text !== settings.userName || password.text !== settings.password)
        onClicked: {
            settings.userName = userName.text
            settings.password = password.text
            settings.saveGeneralSettings()
            qmlApp.requestWirequardData()
            section.reload()
        }
    }
}
