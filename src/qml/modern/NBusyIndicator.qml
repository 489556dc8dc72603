import QtQuick 2.15
import QtQuick.Controls 2.15

// A ring of dots in the accent colour that turns while something is under way.
BusyIndicator {
    id: control

    implicitWidth: 48
    implicitHeight: 48

    contentItem: NBusyRing {
        running: control.running
    }
}
