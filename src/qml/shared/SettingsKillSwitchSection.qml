import QtQuick 2.15

SettingsSection {
    id: section

    title: qsTr("Kill switch")

    SettingsSwitchRow {
        width: section.width
        switchObjectName: "killSwitchSwitch"
        text: qsTr("Block traffic outside the VPN")
        description: qsTr("While connected, no traffic leaves the computer outside the tunnel.")
        checked: settings.killswitchEnabled
        onToggled: { settings.killswitchEnabled = checked; section.changed() }
    }
    SettingsSwitchRow {
        width: section.width
        switchObjectName: "allowLocalDevicesSwitch"
        text: qsTr("Allow access to local network devices")
        description: qsTr("Printers and shares of the local network stay reachable.")
        enabled: settings.killswitchEnabled
        checked: settings.allowAccessToLocalDevices
        onToggled: { settings.allowAccessToLocalDevices = checked; section.changed() }
    }
}
