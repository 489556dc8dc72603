import QtQuick 2.15
import QtQuick.Controls 2.15

TabButton {
    id: control

    implicitHeight: 38
    font.pixelSize: 13
    font.bold: checked
    hoverEnabled: true

    contentItem: Text {
        textFormat: Text.PlainText
        text: control.text
        font: control.font
        color: uiStyle.generalTabFontColor
        opacity: control.checked ? 1.0 : (control.hovered ? 0.85 : 0.7)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        color: uiStyle.generalTabBackgroundColor
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: control.checked ? 3 : 2
            color: control.checked ? uiStyle.generalTabSelectedColor : uiStyle.generalTabNonSelectedColor
        }
    }
}
