import QtQuick 2.15
import QtQuick.Controls 2.15

// A filled button in the theme's button colours; `secondary` makes it an outlined one.
Button {
    id: control

    property bool secondary: false
    readonly property color fillColor: secondary ? "transparent"
                                     : down ? uiStyle.generalButtonBackgroundColorPressed : uiStyle.generalButtonBackgroundColor
    readonly property color textColor: secondary ? uiStyle.generalDefaultLabelColor
                                     : down ? uiStyle.generalButtonTextColorPressed : uiStyle.generalButtonTextColor

    implicitHeight: 36
    implicitWidth: Math.max(100, implicitContentWidth + leftPadding + rightPadding)
    leftPadding: 16
    rightPadding: 16
    font.pixelSize: 13
    font.bold: true
    hoverEnabled: true
    opacity: enabled ? (hovered && !down ? 0.9 : 1.0) : uiStyle.opacityDisabledState

    contentItem: Text {
        textFormat: Text.PlainText
        text: control.text
        font: control.font
        color: control.textColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        radius: 4
        color: control.fillColor
        border.width: control.secondary || control.visualFocus ? 1 : 0
        border.color: control.secondary ? uiStyle.generalTextFieldBorderColor : uiStyle.generalButtonTextColor
    }
}
