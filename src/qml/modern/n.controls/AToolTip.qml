import QtQuick 2.15
import QtQuick.Controls 2.15

ToolTip {
    id: control
    delay: 500
    padding: 8
    font.pixelSize: 13

    contentItem: Text {
        textFormat: Text.PlainText
        text: control.text
        font: control.font
        color: nStyle.primaryBlackColor
        wrapMode: Text.WordWrap
    }
    background: Rectangle {
        color: nStyle.generalBackgroundColor
        border.color: nStyle.borderColor
        radius: 6
    }
}
