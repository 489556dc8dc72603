import QtQuick 2.15

// A ring of dots in the accent colour that turns while running. Plain Qt Quick, so that the
// splash can show it before the controls' module is loaded.
Item {
    id: ring

    property bool running: true

    implicitWidth: 48
    implicitHeight: 48
    opacity: running ? 1 : 0
    Behavior on opacity { OpacityAnimator { duration: 200 } }

    RotationAnimator {
        target: ring
        running: ring.visible && ring.running
        from: 0
        to: 360
        loops: Animation.Infinite
        duration: 1200
    }

    Repeater {
        model: 8
        Rectangle {
            readonly property real angle: index * Math.PI / 4
            x: ring.width / 2 + Math.cos(angle) * (ring.width / 2 - width) - width / 2
            y: ring.height / 2 + Math.sin(angle) * (ring.height / 2 - height) - height / 2
            width: ring.width / 7
            height: width
            radius: width / 2
            color: nStyle.accentColor
            opacity: 0.25 + 0.75 * index / 7
        }
    }
}
