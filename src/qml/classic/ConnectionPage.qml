import QtQuick 2.15
import QtQuick.Layouts 1.15
import "../shared"

// The connection page: state, the connect button, the time online, the public address, the
// traffic, and the footer with the location and the settings.
Item {
    id: page

    property var serverChoice: null
    property bool criticalServiceError: false
    signal triggered()
    signal serverListRequested()
    signal settingsRequested()

    function showMessage(text) { connectButton.showMessage(text) }

    objectName: "connectionPage"

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 12
        spacing: 8

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 44

            ConnectionStateText {
                anchors.centerIn: parent
                width: parent.width - 40
                visible: !page.criticalServiceError
            }
            CriticalErrorArea {
                objectName: "criticalErrorArea"
                anchors.fill: parent
                anchors.leftMargin: 20
                anchors.rightMargin: 20
                visible: page.criticalServiceError
            }
        }

        ConnectButton {
            id: connectButton
            objectName: "connectButton"
            Layout.alignment: Qt.AlignHCenter
            enabled: !page.criticalServiceError
            onClicked: page.triggered()
        }

        DurationPill {
            Layout.alignment: Qt.AlignHCenter
        }

        TransportLine {
            Layout.alignment: Qt.AlignHCenter
        }

        ProtectionLine {
            Layout.fillWidth: true
            Layout.leftMargin: 28
            Layout.rightMargin: 28
        }

        ReconnectNotice {
            Layout.fillWidth: true
            Layout.leftMargin: 28
            Layout.rightMargin: 28
        }

        ConnectionErrorLine {
            Layout.fillWidth: true
            Layout.leftMargin: 28
            Layout.rightMargin: 28
            onAccountRequested: page.settingsRequested()
            onProtocolRequested: page.settingsRequested()
        }

        ConnectionInfo {
            Layout.fillWidth: true
            Layout.leftMargin: 28
            Layout.rightMargin: 28
            Layout.topMargin: 4
        }

        Item {
            Layout.fillHeight: true
        }

        Footer {
            Layout.fillWidth: true
            serverChoice: page.serverChoice
            onServerListRequested: page.serverListRequested()
            onSettingsRequested: page.settingsRequested()
        }
    }
}
