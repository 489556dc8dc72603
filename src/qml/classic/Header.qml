import QtQuick 2.15
import ABrightLabel 1.0

// The brand's logo over the header colour; a square logo gets the program's name beside it.
Rectangle {
    id: header

    implicitHeight: 50
    color: uiStyle.generalHeaderBackgroundColor

    Row {
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 10

        Image {
            id: logo
            objectName: "headerLogo"
            anchors.verticalCenter: parent.verticalCenter
            height: 34
            // Drawn at the shown height (a vector logo stays sharp); the width follows the picture.
            sourceSize.height: height
            width: status === Image.Ready && implicitHeight > 0 ? Math.min(header.width - 24, height * implicitWidth / implicitHeight) : height
            fillMode: Image.PreserveAspectFit
            source: uiStyle.generalLogoFileName
            visible: source.toString().length > 0
        }
        ABrightLabel {
            anchors.verticalCenter: parent.verticalCenter
            // A wide logo carries the name itself.
            visible: !logo.visible || logo.width < 2 * logo.height
            text: sysInfo.appName()
            font.pixelSize: 18
        }
    }
}
