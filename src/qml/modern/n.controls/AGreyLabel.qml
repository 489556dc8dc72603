import QtQuick 2.15
import QtQuick.Controls 2.15

Label {
    textFormat: Text.PlainText
    color: nStyle.greyLabelColor
    font.pixelSize: 13
    elide: Text.ElideRight
}
