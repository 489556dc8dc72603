import QtQuick 2.15
import AComboBox 1.0
import AGreyLabel 1.0
import StartMinimized 1.0

SettingsSection {
    id: section

    title: qsTr("Start-up")

    SettingsSwitchRow {
        width: section.width
        switchObjectName: "launchOnStartupSwitch"
        text: qsTr("Launch at system start-up")
        checked: settings.launchAppOnStartup
        onToggled: { settings.launchAppOnStartup = checked; section.changed() }
    }
    AGreyLabel {
        width: section.width
        text: qsTr("Window at start")
    }
    AComboBox {
        objectName: "startMinimizedComboBox"
        Accessible.name: qsTr("Window at start")
        width: section.width
        // In the order of the values: Disabled, InSystemTray, ToTaskBar.
        model: [qsTr("Shown"), qsTr("Hidden in the system tray"), qsTr("Minimised to the taskbar")]
        currentIndex: settings.startMinimized
        onActivated: {
            settings.startMinimized = [StartMinimized.Disabled, StartMinimized.InSystemTray, StartMinimized.ToTaskBar][index]
            section.changed()
        }
    }
}
