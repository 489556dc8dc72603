import QtQuick 2.12
import QtQuick.Controls 2.12

Label {
    font.pixelSize: 13
    color: "#808080"
}
