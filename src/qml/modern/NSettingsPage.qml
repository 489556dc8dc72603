import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import "../shared"

// Every setting of the client, in sections; changes go to the settings store at once.
Rectangle {
    id: page

    property bool backVisible: true
    signal backClicked()
    signal showLogsRequested()

    // Takes over what is still typed and writes the settings store.
    function save() {
        dns.apply()
        settings.saveGeneralSettings()
    }

    function showTop() { flick.contentY = 0 }

    objectName: "settingsPage"
    color: nStyle.appBackgroundColor
    onVisibleChanged: if (!visible) save()

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 8
        spacing: 8

        NPageHeader {
            Layout.fillWidth: true
            Layout.leftMargin: nStyle.pageSpacing
            Layout.rightMargin: nStyle.pageSpacing
            title: qsTr("Settings")
            backVisible: page.backVisible
            backObjectName: "settingsBackButton"
            onBackClicked: page.backClicked()
        }

        Flickable {
            id: flick
            objectName: "settingsFlickable"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentWidth: width
            contentHeight: sections.implicitHeight + nStyle.pageSpacing
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

            Column {
                id: sections
                x: nStyle.pageSpacing
                width: flick.width - 2 * nStyle.pageSpacing
                spacing: 12

                // Narrow pages take the sections one below the other, wide ones in two columns.
                readonly property bool twoColumns: width >= 600
                readonly property real columnWidth: twoColumns ? (width - 32) / 2 : width

                Flow {
                    width: sections.width
                    spacing: 32

                    Column {
                        width: sections.columnWidth
                        spacing: 20

                        SettingsAccountSection {
                            width: parent.width
                            onChanged: page.save()
                        }
                        SettingsProtocolSection {
                            width: parent.width
                            onChanged: page.save()
                        }
                        SettingsKillSwitchSection {
                            width: parent.width
                            onChanged: page.save()
                        }
                        SettingsDnsSection {
                            id: dns
                            width: parent.width
                            onChanged: page.save()
                        }
                    }
                    Column {
                        width: sections.columnWidth
                        spacing: 20

                        SettingsReconnectionSection {
                            width: parent.width
                            onChanged: page.save()
                        }
                        SettingsMiscSection {
                            width: parent.width
                            onChanged: page.save()
                        }
                        SettingsStartupSection {
                            width: parent.width
                            onChanged: page.save()
                        }
                        SettingsUpdatesSection {
                            width: parent.width
                            onChanged: page.save()
                        }
                        SettingsLogsSection {
                            width: parent.width
                            onChanged: page.save()
                            onShowLogsRequested: page.showLogsRequested()
                        }
                    }
                }
            }
        }
    }
}
