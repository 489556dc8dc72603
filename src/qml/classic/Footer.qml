import QtQuick 2.15
import AToolTip 1.0
import "ClassicUtils.js" as ClassicUtils

// The chosen location, which opens the server list, and the settings.
Rectangle {
    id: footer

    property var serverChoice: null
    signal serverListRequested()
    signal settingsRequested()

    implicitHeight: 64
    color: uiStyle.generalHeaderBackgroundColor

    FooterButton {
        id: location
        objectName: "locationButton"
        anchors.left: parent.left
        anchors.right: settingsButton.left
        anchors.margins: 10
        anchors.verticalCenter: parent.verticalCenter
        text: footer.serverChoice ? footer.serverChoice.locationText : ""
        imageSource: footer.serverChoice ? footer.serverChoice.locationImageSource : ""
        trailingText: "\u203a"
        onClicked: footer.serverListRequested()

        AToolTip {
            visible: location.hovered
            text: qsTr("Choose a server")
        }
    }

    FooterButton {
        id: settingsButton
        objectName: "settingsButton"
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 44
        leftPadding: 11
        rightPadding: 11
        // "auto" takes the icon that stands out on the button, a colour paints the icon in it.
        readonly property bool automaticIcon: ClassicUtils.colorOr(uiStyle.connectionPageSettingsButtonIconColor, "").length === 0
        imageSource: ClassicUtils.iconOn(uiStyle, "settings", uiStyle.connectionPageSettingsButtonBackgroundColor)
        imageTint: automaticIcon ? "transparent" : uiStyle.connectionPageSettingsButtonIconColor
        onClicked: footer.settingsRequested()

        AToolTip {
            visible: settingsButton.hovered
            text: qsTr("Settings")
        }
    }
}
