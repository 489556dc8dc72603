import QtQuick 2.15
import QtQuick.Controls 2.15

Label {
    textFormat: Text.PlainText
    color: nStyle.primaryBlackColor
    font.pixelSize: 17
    font.bold: true
    topPadding: 8
    bottomPadding: 4
    elide: Text.ElideRight
}
