import QtQuick 2.15
import QtQuick.Controls 2.15

Menu {
    id: control

    padding: 4

    delegate: MenuItem {
        id: entry
        implicitHeight: 36
        implicitWidth: 200
        hoverEnabled: true
        contentItem: Text {
            textFormat: Text.PlainText
            leftPadding: 8
            text: entry.text
            font.pixelSize: 14
            color: nStyle.primaryBlackColor
            opacity: entry.enabled ? 1.0 : nStyle.opacityDisabledState
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        background: Rectangle {
            radius: 6
            color: entry.highlighted ? nStyle.backgroundAccentColor : "transparent"
        }
    }

    background: Rectangle {
        implicitWidth: 200
        radius: 8
        color: nStyle.generalBackgroundColor
        border.color: nStyle.borderColor
    }
}
