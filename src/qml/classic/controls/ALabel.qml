import QtQuick 2.15
import QtQuick.Controls 2.15

// Label 1: the ordinary text of the classic pages.
Label {
    textFormat: Text.PlainText
    color: uiStyle.generalDefaultLabelColor
    linkColor: uiStyle.generalTabSelectedColor
    font.pixelSize: 13
    elide: Text.ElideRight
    opacity: enabled ? 1.0 : uiStyle.opacityDisabledState
}
