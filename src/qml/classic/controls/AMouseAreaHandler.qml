import QtQuick 2.15

// A click area with the hand cursor; `opacityForState` dims what it covers while hovered or pressed.
MouseArea {
    readonly property real opacityForState: !enabled ? uiStyle.opacityDisabledState
                                             : pressed ? 0.6 : containsMouse ? 0.8 : 1.0
    hoverEnabled: true
    cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
}
