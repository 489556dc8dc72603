import QtQuick 2.15

// One of the style's icons in the current look; `plain` takes the white one drawn for accent surfaces.
Image {
    property string name: ""
    property bool plain: false
    property int size: 24

    width: size
    height: size
    sourceSize: Qt.size(2 * size, 2 * size)
    source: {
        // iconSource() is a plain function: reading the look here makes the binding follow it.
        void nStyle.darkStyle
        return name.length > 0 ? nStyle.iconSource(name, !plain) : ""
    }
}
