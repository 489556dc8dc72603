import QtQuick 2.15
import QtQuick.Controls 2.15
import "../ClassicUtils.js" as ClassicUtils

// Label 3: the title of a group, in capitals and dimmed like the classic settings headings.
Label {
    textFormat: Text.PlainText
    property color backgroundColor: uiStyle.generalBackgroundColor

    color: uiStyle.generalDefaultLabelColor
    opacity: ClassicUtils.readableOpacity(color, backgroundColor, uiStyle.generalLabelOpacity)
    font.pixelSize: 12
    font.bold: true
    font.capitalization: Font.AllUppercase
    font.letterSpacing: 0.8
    topPadding: 10
    bottomPadding: 4
    elide: Text.ElideRight
}
