import QtQuick 2.15
import AButton 1.0
import AGreyLabel 1.0

SettingsSection {
    id: section

    signal showLogsRequested()

    title: qsTr("Logs")

    AGreyLabel {
        width: section.width
        wrapMode: Text.WordWrap
        elide: Text.ElideNone
        text: qsTr("The log helps to find out what went wrong with a connection.")
    }
    Item { width: 1; height: 4 }
    Flow {
        width: section.width
        spacing: 8
        AButton {
            objectName: "showLogsButton"
            text: qsTr("Show logs")
            onClicked: section.showLogsRequested()
        }
        AButton {
            objectName: "openLogFolderButton"
            text: qsTr("Open log folder")
            onClicked: logger.openLogFolder()
        }
    }
}
