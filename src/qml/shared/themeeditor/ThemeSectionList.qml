import QtQuick 2.15
import QtQuick.Controls 2.15

// The editor's sections; choosing one shows its properties.
ListView {
    id: list

    function choose(name) {
        themeListModel.currentSectionName = name
    }

    objectName: "themeSectionList"
    clip: true
    model: themeSectionListModel
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

    delegate: ItemDelegate {
        objectName: "themeSection_" + model.ThemeSectionId
        width: ListView.view.width
        height: 36
        text: model.ThemeSectionId
        font.pixelSize: 13
        highlighted: themeListModel.currentSectionName === model.ThemeSectionId
        onClicked: list.choose(model.ThemeSectionId)
        // Nothing is shown until a section is chosen, so the first one is chosen at the start.
        Component.onCompleted: {
            if (index === 0 && themeListModel.currentSectionName.length === 0)
                list.choose(model.ThemeSectionId)
        }
    }
}
