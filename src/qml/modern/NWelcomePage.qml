import QtQuick 2.15
import ABrightLabel 1.0
import AButton 1.0
import AGreyLabel 1.0

// The first page of a setup that signs users up; this brand starts at the login page.
Item {
    id: page

    signal loginRequested()
    signal createAccountRequested()

    objectName: "welcomePage"

    Column {
        anchors.centerIn: parent
        width: Math.min(380, page.width - 2 * nStyle.pageSpacing)
        spacing: 16

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 96
            height: 96
            fillMode: Image.PreserveAspectFit
            // Drawn at the shown size: the logo is a vector.
            sourceSize: Qt.size(width, height)
            source: nStyle.generalLogoFileName
        }
        ABrightLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            font.pixelSize: 26
            text: qsTr("Welcome to %1").arg(sysInfo.appName())
        }
        AGreyLabel {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            text: qsTr("Protect your connection on every network with a few clicks.")
        }
        AButton {
            objectName: "welcomeLoginButton"
            width: parent.width
            text: qsTr("Sign in")
            onClicked: page.loginRequested()
        }
        AButton {
            objectName: "welcomeCreateAccountButton"
            width: parent.width
            secondary: true
            visible: env.signUpItemVisible()
            text: qsTr("Create an account")
            onClicked: page.createAccountRequested()
        }
    }
}
