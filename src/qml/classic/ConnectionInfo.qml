import QtQuick 2.15
import "../shared"

// The public address with its country, and the traffic of the current connection.
Column {
    id: info

    spacing: 10

    CurrentIpItem {
        width: info.width
    }
    Row {
        width: info.width
        spacing: 0

        SpeedItem {
            objectName: "downloadSpeed"
            width: info.width / 2
            iconName: "download"
            caption: qsTr("Downloaded")
            speed: vpnCore.downloaded
        }
        SpeedItem {
            objectName: "uploadSpeed"
            width: info.width / 2
            iconName: "upload"
            caption: qsTr("Uploaded")
            speed: vpnCore.uploaded
        }
    }
}
