import QtQuick 2.15
import QtQuick.Controls 2.15
import AButton 1.0
import AGreyLabel 1.0
import "../shared"

// Every setting of the client, in sections; changes go to the settings store at once.
OverlayWindow {
    id: window

    signal showLogsRequested()
    signal logoutRequested()

    // Takes over what is still typed and writes the settings store.
    function save() {
        dns.apply()
        settings.saveGeneralSettings()
    }

    objectName: "settingsWindow"
    title: qsTr("Settings")
    backObjectName: "settingsBackButton"
    onAboutToClose: save()

    Flickable {
        id: flick
        objectName: "settingsFlickable"
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: sections.implicitHeight + 24
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {
            policy: ScrollBar.AsNeeded
            width: uiStyle.scrollBarWidth
            contentItem: Rectangle {
                radius: width / 2
                color: uiStyle.generalTextFieldBorderColor
            }
        }

        Column {
            id: sections
            x: 12
            y: 12
            width: flick.width - 24
            spacing: 10

            SettingsCard {
                width: sections.width
                visible: env.settingsUserName()
                SettingsAccountSection {
                    width: parent.width
                    onChanged: window.save()
                }
            }
            SettingsCard {
                width: sections.width
                SettingsProtocolSection {
                    width: parent.width
                    onChanged: window.save()
                }
            }
            SettingsCard {
                width: sections.width
                SettingsKillSwitchSection {
                    width: parent.width
                    onChanged: window.save()
                }
            }
            SettingsCard {
                width: sections.width
                SettingsDnsSection {
                    id: dns
                    width: parent.width
                    onChanged: window.save()
                }
            }
            SettingsCard {
                width: sections.width
                SettingsReconnectionSection {
                    width: parent.width
                    onChanged: window.save()
                }
            }
            SettingsCard {
                width: sections.width
                SettingsMiscSection {
                    width: parent.width
                    onChanged: window.save()
                }
            }
            SettingsCard {
                width: sections.width
                SettingsStartupSection {
                    width: parent.width
                    onChanged: window.save()
                }
            }
            SettingsCard {
                width: sections.width
                SettingsUpdatesSection {
                    width: parent.width
                    onChanged: window.save()
                }
            }
            SettingsCard {
                width: sections.width
                visible: uiStyle.settingsPageShowLogs
                SettingsLogsSection {
                    width: parent.width
                    onChanged: window.save()
                    onShowLogsRequested: window.showLogsRequested()
                }
            }

            Item { width: 1; height: 4 }
            AButton {
                objectName: "logoutButton"
                anchors.horizontalCenter: parent.horizontalCenter
                secondary: true
                text: qsTr("Sign out")
                onClicked: {
                    window.save()
                    window.logoutRequested()
                }
            }
            AGreyLabel {
                objectName: "versionText"
                width: sections.width
                horizontalAlignment: Text.AlignHCenter
                color: uiStyle.settingsPageDefaultLabelColor2
                text: sysInfo.appName() + " " + sysInfo.appVersion()
            }
        }
    }
}
