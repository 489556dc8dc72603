import QtQuick 2.15
import QtQuick.Controls 2.15

// The notice that the privileged service is missing; the themes have no error colour, so it
// takes a red that reads on the style's dark or light look.
Rectangle {
    id: area

    readonly property bool dark: theme.darkStyle
    property color textColor: dark ? "#ffb4b4" : "#b71c1c"

    implicitHeight: label.implicitHeight + 20
    implicitWidth: label.implicitWidth + 24
    radius: 8
    color: dark ? "#3b1d22" : "#fdecea"
    border.color: dark ? "#7a2e36" : "#f5c2c0"

    Label {
        textFormat: Text.PlainText
        id: label
        objectName: "criticalErrorText"
        anchors.fill: parent
        anchors.margins: 10
        text: qsTr("System service is not running!")
        color: area.textColor
        font.pixelSize: 14
        font.bold: true
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
