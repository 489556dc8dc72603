import QtQuick 2.12
import QtQuick.Controls 2.12

Label {
    text: qsTr("System service is not running!")
    color: "#d32f2f"
    font.pixelSize: 14
    font.bold: true
    wrapMode: Text.WordWrap
    horizontalAlignment: Text.AlignHCenter
}
