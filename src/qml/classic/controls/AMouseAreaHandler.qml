import QtQuick 2.12

MouseArea {
    hoverEnabled: true
    cursorShape: Qt.PointingHandCursor
}
