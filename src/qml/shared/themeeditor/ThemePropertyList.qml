import QtQuick 2.15
import QtQuick.Controls 2.15
import Qt.labs.platform 1.1 as Platform

// The properties of the chosen section, each with the editor of its kind.
ListView {
    id: list

    property bool dualColors: false
    signal imageRequested(string propertyId)

    objectName: "themePropertyList"
    clip: true
    model: themeListModel
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOn }

    delegate: ThemePropertyRow {
        width: ListView.view.width - 12
        propertyId: model.ThemePropertyId
        propertyData: model.ThemePropertyData
        dataType: model.ThemePropertyDataTypeString
        toolTip: model.ThemePropertyToolTip
        shown: model.Visible
        dualColors: list.dualColors
        onColorRequested: colorDialog.edit(propertyId, propertyData, index, color)
        onImageRequested: list.imageRequested(propertyId)
    }

    Platform.ColorDialog {
        id: colorDialog

        property string propertyId: ""
        property string editedData: ""
        property int colorIndex: 0

        function edit(id, text, index, color) {
            propertyId = id
            editedData = text
            colorIndex = index
            currentColor = color
            open()
        }

        objectName: "themeColorDialog"
        title: qsTr("Choose a colour")
        options: Platform.ColorDialog.ShowAlphaChannel
        onAccepted: {
            const chosen = color.toString()
            // Only the chosen colour of a pair changes.
            const value = theme.dataContainsMultipleColors(editedData) ? theme.replaceColorInData(editedData, chosen, colorIndex) : chosen
            if (value.length > 0)
                themeListModel.updateCurrentThemeProperty(propertyId, value)
        }
    }
}
