import QtQuick 2.15
import AComboBox 1.0
import AGreyLabel 1.0

SettingsSection {
    id: section

    title: qsTr("Miscellaneous")

    AGreyLabel {
        width: section.width
        text: qsTr("Language")
    }
    AComboBox {
        objectName: "languageComboBox"
        Accessible.name: qsTr("Language")
        width: section.width
        model: settings.languageList
        currentIndex: settings.languageIndex
        onActivated: { settings.languageIndex = index; section.changed() }
    }
    SettingsSwitchRow {
        width: section.width
        switchObjectName: "showNotificationsSwitch"
        text: qsTr("Show notifications")
        checked: settings.showNotifications
        onToggled: { settings.showNotifications = checked; section.changed() }
    }
    SettingsSwitchRow {
        width: section.width
        switchObjectName: "connectToLastLocationSwitch"
        text: qsTr("Connect at start")
        description: qsTr("Connects to the last location when the application starts.")
        checked: settings.connectToLastLocation
        onToggled: { settings.connectToLastLocation = checked; section.changed() }
    }
}
