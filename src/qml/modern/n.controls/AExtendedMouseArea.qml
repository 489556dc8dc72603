import QtQuick 2.15

// A click area for both buttons: a right click or a long press asks for a context menu.
MouseArea {
    signal contextMenuRequested(real x, real y)

    hoverEnabled: true
    acceptedButtons: Qt.LeftButton | Qt.RightButton
    cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
    onPressAndHold: contextMenuRequested(mouse.x, mouse.y)
    onClicked: {
        if (mouse.button === Qt.RightButton)
            contextMenuRequested(mouse.x, mouse.y)
    }
}
