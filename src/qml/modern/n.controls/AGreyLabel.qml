import QtQuick 2.15
import QtQuick.Controls 2.15

Label {
    color: nStyle.greyLabelColor
    font.pixelSize: 13
    elide: Text.ElideRight
}
