import QtQuick 2.15
import QtQuick.Controls 2.15

// Label 2: values that stand out (state, address, time).
Label {
    textFormat: Text.PlainText
    color: uiStyle.generalBrightLabelColor
    font.pixelSize: 15
    font.bold: true
    elide: Text.ElideRight
    opacity: enabled ? 1.0 : uiStyle.opacityDisabledState
}
