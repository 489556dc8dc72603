import QtQuick 2.15

SettingsSection {
    id: section

    title: qsTr("Reconnection")

    SettingsSwitchRow {
        width: section.width
        switchObjectName: "autoReconnectSwitch"
        text: qsTr("Reconnect automatically")
        description: qsTr("After a connection error the tunnel is started again.")
        checked: settings.autoReconnectionOnError
        onToggled: {
            settings.autoReconnectionOnError = checked
            vpnCore.setAutoReconnectionOnError(checked)
            section.changed()
        }
    }
}
