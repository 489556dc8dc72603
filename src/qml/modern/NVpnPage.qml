import QtQuick 2.15
import ABrightLabel 1.0
import AGreyLabel 1.0
import ALabel 1.0
import "../shared"

// The connection page: the button, the state, the client's own check of the tunnel, the time
// online, the chosen location, the public address and the traffic.
Rectangle {
    id: page

    property bool criticalServiceError: false
    property string locationText: ""
    property string locationImageSource: ""
    property bool headerVisible: true
    readonly property bool connectEnabled: connectButton.enabled
    signal connectClicked()
    signal locationClicked()
    signal settingsRequested()

    function showMessage(text) { connectButton.showMessage(text) }

    objectName: "vpnPage"
    color: nStyle.appBackgroundColor

    // The expanded menu shows the name already.
    Item {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: nStyle.pageSpacing
        anchors.rightMargin: nStyle.pageSpacing
        anchors.topMargin: 8
        height: 56
        visible: page.headerVisible

        Image {
            id: logo
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: 32
            height: 32
            fillMode: Image.PreserveAspectFit
            // Drawn at the shown size: the logo is a vector.
            sourceSize: Qt.size(width, height)
            source: nStyle.generalLogoFileName
        }
        ABrightLabel {
            anchors.left: logo.right
            anchors.leftMargin: 12
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: 22
            text: sysInfo.appName()
        }
    }

    Column {
        id: content
        readonly property real minimumY: page.headerVisible ? header.y + header.height + 8 : nStyle.pageSpacing

        x: nStyle.pageSpacing
        // Centred in the page, but never under the header.
        y: Math.max(minimumY, (page.height - height) / 2)
        width: page.width - 2 * nStyle.pageSpacing
        spacing: 18

        CriticalErrorArea {
            objectName: "criticalErrorArea"
            width: content.width
            visible: page.criticalServiceError
        }

        Item {
            width: content.width
            height: connectButton.height + 8

            NConnectButton {
                id: connectButton
                objectName: "connectButton"
                anchors.centerIn: parent
                // Without the service nothing can be connected for the rest of the run.
                enabled: !page.criticalServiceError
                onClicked: page.connectClicked()
            }
        }

        NConnectionStateText {
            anchors.horizontalCenter: parent.horizontalCenter
            maximumWidth: content.width
        }

        TransportLine {
            anchors.horizontalCenter: parent.horizontalCenter
        }

        ProtectionLine {
            width: content.width
        }

        ConnectionErrorLine {
            width: content.width
            onAccountRequested: page.settingsRequested()
            onProtocolRequested: page.settingsRequested()
        }

        ReconnectNotice {
            width: content.width
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8

            NIcon {
                anchors.verticalCenter: parent.verticalCenter
                size: 20
                name: "clock"
            }
            AGreyLabel {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Time online")
            }
            ALabel {
                objectName: "onlineTimeText"
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: 16
                font.bold: true
                font.family: "monospace"
                text: vpnCore.vpnOnlineTime
            }
        }

        NLocationSelector {
            objectName: "locationSelector"
            width: content.width
            locationText: page.locationText
            imageSource: page.locationImageSource
            onClicked: page.locationClicked()
        }

        NCard {
            width: content.width
            implicitHeight: currentIp.implicitHeight + 2 * padding

            CurrentIpItem {
                id: currentIp
                width: parent.width
            }
        }

        NCard {
            width: content.width
            implicitHeight: traffic.implicitHeight + 2 * padding

            Row {
                id: traffic
                width: parent.width
                spacing: 12

                NSpeedTile {
                    width: (traffic.width - 2 * traffic.spacing - 1) / 2
                    iconName: "download"
                    title: qsTr("Download")
                    speed: vpnCore.downloaded
                    rate: vpnCore.downloadRate
                    valueObjectName: "downloadSpeedText"
                    rateObjectName: "downloadRateText"
                }
                Rectangle {
                    width: 1
                    height: traffic.height
                    color: nStyle.borderColor
                }
                NSpeedTile {
                    width: (traffic.width - 2 * traffic.spacing - 1) / 2
                    iconName: "upload"
                    title: qsTr("Upload")
                    speed: vpnCore.uploaded
                    rate: vpnCore.uploadRate
                    valueObjectName: "uploadSpeedText"
                    rateObjectName: "uploadRateText"
                }
            }
        }

        NCard {
            width: content.width
            implicitHeight: throughput.implicitHeight + 2 * padding
            visible: vpnCore.vpnConnected

            NThroughputGraph {
                id: throughput
                width: parent.width
            }
        }
    }
}
