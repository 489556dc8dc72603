import QtQuick 2.15
import AGreyLabel 1.0
import RateGraph 1.0

// Download and upload rate over the last minute, from the tunnel's own byte counts. Painted only
// when a frame is drawn: a hidden window or page costs nothing but the samples.
Column {
    id: graph

    readonly property var history: vpnCore.rateHistory
    readonly property color downloadColor: nStyle.accentColor
    readonly property color uploadColor: nStyle.vpnConnectionButtonConnectedStateColor2

    objectName: "throughputGraph"
    spacing: 6

    Row {
        width: graph.width
        spacing: 14

        Repeater {
            model: [{ name: qsTr("Download"), color: graph.downloadColor }, { name: qsTr("Upload"), color: graph.uploadColor }]
            delegate: Row {
                spacing: 6
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 14
                    height: 3
                    radius: 1
                    color: modelData.color
                }
                AGreyLabel {
                    text: modelData.name
                }
            }
        }
        Item {
            width: Math.max(0, graph.width - x - scale.implicitWidth)
            height: 1
        }
        AGreyLabel {
            id: scale
            objectName: "throughputScaleText"
            text: graph.history.scaleTop > 0 ? graph.history.scaleText : ""
        }
    }

    RateGraph {
        width: graph.width
        height: 56
        download: graph.history.download
        upload: graph.history.upload
        scaleTop: graph.history.scaleTop
        slotCount: graph.history.capacity
        downloadColor: graph.downloadColor
        uploadColor: graph.uploadColor
        baselineColor: nStyle.borderColor
        Accessible.role: Accessible.Chart
        Accessible.name: qsTr("Download and upload rate of the last minute")
    }
}
