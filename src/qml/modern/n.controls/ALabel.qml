import QtQuick 2.15
import QtQuick.Controls 2.15

Label {
    textFormat: Text.PlainText
    color: nStyle.primaryBlackColor
    font.pixelSize: 14
    elide: Text.ElideRight
    linkColor: nStyle.accentColor
}
