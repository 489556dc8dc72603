import QtQuick 2.12
import QtQuick.Controls 2.12

Label {
    font.pixelSize: 15
    font.bold: true
}
