import QtQuick 2.15
import QtQuick.Controls 2.15

// One theme property: its description and id, and the editor of its kind (colour, opacity,
// flag or image). Every change goes to the theme at once.
Item {
    id: row

    property string propertyId: ""
    property string propertyData: ""
    property string dataType: ""
    property string toolTip: ""
    property bool shown: true
    property bool dualColors: false
    signal colorRequested(int index, color color)
    signal imageRequested()

    function update(value) {
        themeListModel.updateCurrentThemeProperty(propertyId, value)
    }

    objectName: "themeProperty_" + propertyId
    height: shown ? content.implicitHeight + 16 : 0
    visible: shown

    Column {
        id: content
        x: 10
        y: 8
        width: row.width - 20
        spacing: 4

        Label {
            textFormat: Text.PlainText
            width: parent.width
            text: row.toolTip
            font.pixelSize: 13
            font.bold: true
            elide: Text.ElideRight
        }
        Label {
            textFormat: Text.PlainText
            width: parent.width
            text: row.propertyId + "  \u00b7  " + row.dataType
            font.pixelSize: 10
            opacity: 0.7
            elide: Text.ElideRight
        }
        Loader {
            width: parent.width
            sourceComponent: row.dataType === "Color" ? colorEditor
                           : row.dataType === "Float" ? floatEditor
                           : row.dataType === "Bool" ? boolEditor
                           : row.dataType === "Image" ? imageEditor : null
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: "#1f000000"
    }

    Component {
        id: colorEditor

        Row {
            readonly property var parts: row.propertyData.split("/")
            spacing: 6

            Repeater {
                model: parent.parts.length
                ThemeColorSwatch {
                    objectName: "themeColorSwatch_" + row.propertyId + "_" + index
                    anchors.verticalCenter: parent.verticalCenter
                    colorText: parent.parts[index]
                    caption: parent.parts.length < 2 ? "" : row.dualColors ? (index === 0 ? qsTr("dark") : qsTr("light"))
                                                                         : String(index + 1)
                    onClicked: row.colorRequested(index, swatchColor)
                }
            }
            TextField {
                objectName: "themeColorField_" + row.propertyId
                anchors.verticalCenter: parent.verticalCenter
                width: 150
                font.pixelSize: 12
                selectByMouse: true
                text: row.propertyData
                // One colour or two joined by "/": "#rrggbb", "#aarrggbb" or a colour name.
                validator: RegularExpressionValidator {
                    regularExpression: /(#[0-9a-fA-F]{6}|#[0-9a-fA-F]{8}|[a-z]+)(\/(#[0-9a-fA-F]{6}|#[0-9a-fA-F]{8}|[a-z]+))?/
                }
                onEditingFinished: {
                    if (text !== row.propertyData)
                        row.update(text)
                    // A value the theme refused shows the kept one again.
                    text = Qt.binding(function() { return row.propertyData })
                }
            }
        }
    }

    Component {
        id: floatEditor

        Row {
            spacing: 8

            Slider {
                id: slider
                objectName: "themeOpacitySlider_" + row.propertyId
                anchors.verticalCenter: parent.verticalCenter
                width: 200
                from: 0
                to: 1
                stepSize: 0.05
                value: parseFloat(row.propertyData)
                onMoved: row.update(value.toFixed(2))
            }
            Label {
                textFormat: Text.PlainText
                anchors.verticalCenter: parent.verticalCenter
                text: row.propertyData
                font.pixelSize: 12
            }
        }
    }

    Component {
        id: boolEditor

        Switch {
            objectName: "themeFlagSwitch_" + row.propertyId
            checked: row.propertyData === "true"
            text: checked ? qsTr("On") : qsTr("Off")
            onToggled: row.update(checked)
        }
    }

    Component {
        id: imageEditor

        Column {
            spacing: 2

            Row {
                spacing: 6

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 48
                    height: 32
                    color: "#808080"
                    border.color: "#40000000"

                    Image {
                        anchors.fill: parent
                        anchors.margins: 1
                        fillMode: Image.PreserveAspectFit
                        source: theme.updateResourceProperty(row.propertyData)
                        asynchronous: true
                    }
                }
                Button {
                    objectName: "themeImageButton_" + row.propertyId
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Choose...")
                    onClicked: row.imageRequested()
                }
                Button {
                    objectName: "themeImageClearButton_" + row.propertyId
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Clear")
                    enabled: row.propertyData.length > 0
                    onClicked: row.update("")
                }
            }
            Label {
                textFormat: Text.PlainText
                width: content.width
                text: row.propertyData.length > 0 ? row.propertyData : qsTr("No image")
                font.pixelSize: 10
                opacity: 0.7
                elide: Text.ElideMiddle
            }
        }
    }
}
