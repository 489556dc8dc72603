import QtQuick 2.15

// The keyboard focus mark: a ring just outside the control, in the accent colour, that reads on
// every look. Shown while `shown` holds (the control's visualFocus, or activeFocus for items a
// mouse never focuses).
Rectangle {
    property bool shown: false
    property real gap: 2

    anchors.fill: parent
    anchors.margins: -gap
    radius: 8
    color: "transparent"
    border.width: 2
    border.color: nStyle.accentColor
    visible: shown
}
