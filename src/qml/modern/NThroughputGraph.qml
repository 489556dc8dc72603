import QtQuick 2.15
import QtQuick.Window 2.15
import AGreyLabel 1.0

// Download and upload rate over the last minute, from the tunnel's own byte counts. Painted only
// while it can be seen: a hidden window or page costs nothing but the samples.
Column {
    id: graph

    readonly property var history: vpnCore.rateHistory
    readonly property color downloadColor: nStyle.accentColor
    readonly property color uploadColor: nStyle.vpnConnectionButtonConnectedStateColor2
    readonly property bool seen: visible && Window.window !== null && Window.window.visible

    objectName: "throughputGraph"
    spacing: 6
    onSeenChanged: if (seen) canvas.requestPaint()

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

    Canvas {
        id: canvas
        width: graph.width
        height: 56
        Accessible.role: Accessible.Chart
        Accessible.name: qsTr("Download and upload rate of the last minute")

        Connections {
            target: graph.history
            function onChanged() { if (graph.seen) canvas.requestPaint() }
        }

        function line(ctx, values, color, filled) {
            var slots = graph.history.capacity
            var step = width / (slots - 1)
            var top = graph.history.scaleTop
            // The newest sample at the right edge.
            var first = slots - values.length
            ctx.beginPath()
            for (var i = 0; i < values.length; ++i) {
                var x = (first + i) * step
                var y = height - 1 - (height - 2) * values[i] / top
                if (i === 0)
                    ctx.moveTo(x, y)
                else
                    ctx.lineTo(x, y)
            }
            ctx.strokeStyle = color
            ctx.lineWidth = 2
            ctx.stroke()
            if (filled && values.length > 1) {
                ctx.lineTo((slots - 1) * step, height)
                ctx.lineTo(first * step, height)
                ctx.closePath()
                ctx.fillStyle = Qt.rgba(color.r, color.g, color.b, 0.15)
                ctx.fill()
            }
        }

        onPaint: {
            var ctx = getContext("2d")
            ctx.reset()
            ctx.strokeStyle = nStyle.borderColor
            ctx.lineWidth = 1
            ctx.beginPath()
            ctx.moveTo(0, height - 0.5)
            ctx.lineTo(width, height - 0.5)
            ctx.stroke()
            if (graph.history.scaleTop <= 0)
                return
            line(ctx, graph.history.download, graph.downloadColor, true)
            line(ctx, graph.history.upload, graph.uploadColor, false)
        }
    }
}
