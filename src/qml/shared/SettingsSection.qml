import QtQuick 2.15
import ASectionHeader 1.0

// One titled group of the settings page.
Column {
    id: section

    property alias title: header.text
    default property alias content: body.data
    // Something was changed that the settings store should keep.
    signal changed()

    spacing: 4

    ASectionHeader {
        id: header
        width: section.width
    }
    Column {
        id: body
        width: section.width
        spacing: 4
    }
}
