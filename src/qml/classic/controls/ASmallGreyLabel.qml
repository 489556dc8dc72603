import QtQuick 2.15
import QtQuick.Controls 2.15
import "../ClassicUtils.js" as ClassicUtils

// Label 5: the smallest captions (units, hints), dimmed by the theme but never below readability.
Label {
    textFormat: Text.PlainText
    // What the label is drawn on, for the readability check.
    property color backgroundColor: uiStyle.generalBackgroundColor
    readonly property real themeOpacity: ClassicUtils.readableOpacity(color, backgroundColor, uiStyle.generalSmallGreyLabelOpacity)

    color: uiStyle.generalGreyLabelColor
    font.pixelSize: 11
    elide: Text.ElideRight
    opacity: enabled ? themeOpacity : themeOpacity * uiStyle.opacityDisabledState
}
