import QtQuick 2.15
import AButton 1.0
import AGreyLabel 1.0
import ALabel 1.0

// The signed-in account, and the way to sign out.
NDialog {
    id: dialog

    property var rows: []
    property bool loaded: false

    // The account object keeps its values behind functions, so they are read anew on every opening.
    function refresh() {
        var account = qmlApp.account()
        loaded = account.userName().length > 0
        rows = [
            { label: qsTr("Username"), value: account.userName(), name: "accountUserNameText" },
            { label: qsTr("E-mail"), value: account.email(), name: "accountEmailText" },
            { label: qsTr("Status"), value: account.status(), name: "accountStatusText" },
            { label: qsTr("Plan valid until"), value: account.planExpirationDateString(), name: "accountPlanText" }
        ]
    }

    objectName: "accountDialog"
    title: qsTr("Account")
    cardWidth: 420
    onVisibleChanged: if (visible) refresh()

    Repeater {
        model: dialog.rows
        delegate: Item {
            width: parent.width
            height: 24
            visible: modelData.value.length > 0

            AGreyLabel {
                id: caption
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width * 0.4
                text: modelData.label
            }
            ALabel {
                objectName: modelData.name
                anchors.left: caption.right
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignRight
                text: modelData.value
            }
        }
    }
    AGreyLabel {
        objectName: "accountNotLoadedText"
        width: parent.width
        visible: !dialog.loaded
        wrapMode: Text.WordWrap
        elide: Text.ElideNone
        text: settings.userName.length > 0 ? qsTr("Signed in as %1. The account details are not loaded yet.").arg(settings.userName)
                                           : qsTr("The account details are not loaded yet.")
    }
    Row {
        anchors.right: parent.right
        spacing: 8

        AButton {
            objectName: "accountCloseButton"
            secondary: true
            text: qsTr("Close")
            onClicked: dialog.close()
        }
        AButton {
            objectName: "logoutButton"
            text: qsTr("Sign out")
            onClicked: {
                dialog.close()
                qmlApp.logout()
            }
        }
    }
}
