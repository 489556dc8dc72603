import QtQuick 2.15

// A click area with the hand cursor; `opacityForState` dims what it covers while hovered or pressed.
MouseArea {
    readonly property real opacityForState: !enabled ? nStyle.opacityDisabledState
                                             : pressed ? nStyle.opacityPressedState
                                             : containsMouse ? nStyle.opacityHoveredState : 1.0
    hoverEnabled: true
    cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
}
