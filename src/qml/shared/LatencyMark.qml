import QtQuick 2.15
import AGreyLabel 1.0

// A server's or country's latency: the figure with a mark in a colour for good, fair or slow, a
// dash when no answer came, nothing before the first probe.
Row {
    id: mark

    // Milliseconds; -1 before the first probe, -2 when no answer came.
    property int latency: -1
    property color silentColor: "#8a8f98"
    readonly property string text: latency >= 0 ? qsTr("%1 ms").arg(latency) : latency === -2 ? "\u2014" : ""

    spacing: 5
    visible: text.length > 0

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: 8
        height: 8
        radius: 4
        color: mark.latency < 0 ? mark.silentColor
             : mark.latency < 100 ? "#2e9d57"
             : mark.latency < 250 ? "#d79a1f" : "#d1453b"
    }
    AGreyLabel {
        anchors.verticalCenter: parent.verticalCenter
        text: mark.text
        font.pixelSize: 12
    }
}
