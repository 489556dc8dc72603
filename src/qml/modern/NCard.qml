import QtQuick 2.15

// A raised surface that groups what belongs together on a page.
Rectangle {
    default property alias content: body.data
    property int padding: 16

    implicitHeight: body.childrenRect.height + 2 * padding
    radius: 12
    color: nStyle.generalBackgroundColor
    border.color: nStyle.borderColor

    Item {
        id: body
        anchors.fill: parent
        anchors.margins: parent.padding
    }
}
