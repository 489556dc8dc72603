import QtQuick 2.15
import QtQuick.Controls 2.15

ToolTip {
    id: control

    delay: 500
    padding: 8
    font.pixelSize: 12

    contentItem: Text {
        textFormat: Text.PlainText
        text: control.text
        font: control.font
        color: uiStyle.generalDefaultLabelColor
        wrapMode: Text.WordWrap
    }
    background: Rectangle {
        color: uiStyle.generalHeaderBackgroundColor
        border.color: uiStyle.generalTextFieldBorderColor
        radius: 4
    }
}
