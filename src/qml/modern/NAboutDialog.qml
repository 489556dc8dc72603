import QtQuick 2.15
import ABrightLabel 1.0
import AButton 1.0
import AGreyLabel 1.0
import ALabel 1.0
import AMouseAreaHandler 1.0

NDialog {
    id: dialog

    readonly property string website: env.wesiteLink(false)
    // The second page: what the client ships and under which licence.
    property bool licencesShown: false

    objectName: "aboutDialog"
    title: licencesShown ? qsTr("Licences") : qsTr("About")
    cardWidth: 400
    onClosed: licencesShown = false

    Image {
        visible: !dialog.licencesShown
        anchors.horizontalCenter: parent.horizontalCenter
        width: 72
        height: 72
        fillMode: Image.PreserveAspectFit
        // Drawn at the shown size: the logo is a vector.
        sourceSize: Qt.size(width, height)
        source: nStyle.generalLogoFileName
    }
    ABrightLabel {
        objectName: "aboutAppName"
        visible: !dialog.licencesShown
        anchors.horizontalCenter: parent.horizontalCenter
        font.pixelSize: 22
        text: sysInfo.appName()
    }
    AGreyLabel {
        objectName: "aboutVersionText"
        visible: !dialog.licencesShown
        anchors.horizontalCenter: parent.horizontalCenter
        text: sysInfo.appVersion().length > 0 ? qsTr("Version %1").arg(sysInfo.appVersion()) : qsTr("Version unknown")
    }
    ALabel {
        objectName: "aboutWebsiteLink"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: dialog.website.length > 0 && !dialog.licencesShown
        text: dialog.website
        color: nStyle.accentColor
        font.underline: linkArea.containsMouse
        AMouseAreaHandler {
            id: linkArea
            anchors.fill: parent
            onClicked: env.openUrl(env.wesiteLink())
        }
    }
    NLicenceList {
        visible: dialog.licencesShown
        width: parent.width
        // The card stays within the window; the list scrolls.
        height: visible ? Math.max(160, Math.min(420, dialog.height - 220)) : 0
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 12

        AButton {
            objectName: "aboutLicencesButton"
            secondary: true
            text: dialog.licencesShown ? qsTr("Back") : qsTr("Licences")
            onClicked: dialog.licencesShown = !dialog.licencesShown
        }
        AButton {
            objectName: "aboutCloseButton"
            text: qsTr("Close")
            onClicked: dialog.close()
        }
    }
}
