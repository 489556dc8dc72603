import QtQuick 2.15

// A settings section on the section colour.
Rectangle {
    id: card

    default property alias section: holder.data

    implicitHeight: holder.childrenRect.height + 16
    radius: 6
    color: uiStyle.generalSectionColor

    Item {
        id: holder
        x: 12
        y: 4
        width: card.width - 24
        height: childrenRect.height
    }
}
