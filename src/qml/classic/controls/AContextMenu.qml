import QtQuick 2.15
import QtQuick.Controls 2.15

Menu {
    id: control

    padding: 2

    delegate: MenuItem {
        id: entry
        implicitHeight: 32
        implicitWidth: 180
        hoverEnabled: true
        contentItem: Text {
            textFormat: Text.PlainText
            leftPadding: 8
            text: entry.text
            font.pixelSize: 13
            color: uiStyle.generalDefaultLabelColor
            opacity: entry.enabled ? 1.0 : uiStyle.opacityDisabledState
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        background: Rectangle {
            color: entry.highlighted ? uiStyle.generalListViewItemActiveColor : "transparent"
        }
    }

    background: Rectangle {
        implicitWidth: 180
        color: uiStyle.generalListViewItemBackgroundColor
        border.color: uiStyle.generalListViewSeparatorColor
    }
}
