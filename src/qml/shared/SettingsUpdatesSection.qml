import QtQuick 2.15

SettingsSection {
    id: section

    title: qsTr("Updates")

    SettingsSwitchRow {
        width: section.width
        switchObjectName: "autoUpdateSwitch"
        text: qsTr("Check for updates automatically")
        checked: settings.autoUpdateEnabled
        onToggled: { settings.autoUpdateEnabled = checked; section.changed() }
    }
}
