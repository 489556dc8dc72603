import QtQuick 2.15

// The sign-in flow. Only the login page takes part in it; the other setup pages are kept for
// brands that sign users up in the client.
Rectangle {
    id: setup

    readonly property bool busy: loginPage.busy
    signal finished()

    objectName: "initialSetup"
    color: nStyle.appBackgroundColor

    NLoginPage {
        id: loginPage
        anchors.fill: parent
        onLoggedIn: setup.finished()
    }
}
