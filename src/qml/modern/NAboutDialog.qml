import QtQuick 2.15
import ABrightLabel 1.0
import AButton 1.0
import AGreyLabel 1.0
import ALabel 1.0
import AMouseAreaHandler 1.0

NDialog {
    id: dialog

    readonly property string website: env.wesiteLink(false)

    objectName: "aboutDialog"
    title: qsTr("About")
    cardWidth: 400

    Image {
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
        anchors.horizontalCenter: parent.horizontalCenter
        font.pixelSize: 22
        text: sysInfo.appName()
    }
    AGreyLabel {
        objectName: "aboutVersionText"
        anchors.horizontalCenter: parent.horizontalCenter
        text: sysInfo.appVersion().length > 0 ? qsTr("Version %1").arg(sysInfo.appVersion()) : qsTr("Version unknown")
    }
    ALabel {
        objectName: "aboutWebsiteLink"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: dialog.website.length > 0
        text: dialog.website
        color: nStyle.accentColor
        font.underline: linkArea.containsMouse
        AMouseAreaHandler {
            id: linkArea
            anchors.fill: parent
            onClicked: env.openUrl(env.wesiteLink())
        }
    }
    AButton {
        objectName: "aboutCloseButton"
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTr("Close")
        onClicked: dialog.close()
    }
}
