import QtQuick 2.15
import ABrightLabel 1.0
import AButton 1.0
import AGreyLabel 1.0

// Sends the user to the provider's website, where passwords are reset.
Item {
    id: page

    signal backRequested()

    objectName: "forgotPasswordPage"

    Column {
        anchors.centerIn: parent
        width: Math.min(380, page.width - 2 * nStyle.pageSpacing)
        spacing: 16

        ABrightLabel {
            font.pixelSize: 26
            text: qsTr("Forgot password?")
        }
        AGreyLabel {
            width: parent.width
            wrapMode: Text.WordWrap
            elide: Text.ElideNone
            text: qsTr("Your provider resets passwords on its website.")
        }
        AButton {
            objectName: "forgotPasswordWebsiteButton"
            width: parent.width
            enabled: env.wesiteLink().length > 0
            text: qsTr("Open the website")
            onClicked: env.openUrl(env.wesiteLink())
        }
        AButton {
            objectName: "forgotPasswordBackButton"
            width: parent.width
            secondary: true
            text: qsTr("Back to sign in")
            onClicked: page.backRequested()
        }
    }
}
