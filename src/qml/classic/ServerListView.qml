import QtQuick 2.15
import QtQuick.Controls 2.15
import AGreyLabel 1.0

// One of the three server lists. Countries and section headers expand and fold on a click; a
// search leaves only the matching rows in the model.
ListView {
    id: list

    property var serverChoice: null
    // The ids of the expanded rows, as the model reported them.
    property var expandedIds: ({})
    readonly property bool expandable: model ? model.expandableModel() : false
    signal serverPicked()

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {
        policy: ScrollBar.AsNeeded
        width: uiStyle.scrollBarWidth
        contentItem: Rectangle {
            radius: width / 2
            color: uiStyle.generalTextFieldBorderColor
        }
    }

    Connections {
        target: list.model
        function onExpandableStateChanged(srvId, expand) {
            var ids = list.expandedIds
            ids[srvId] = expand
            list.expandedIds = ids
        }
    }

    delegate: ServerDelegate {
        width: ListView.view.width
        rowId: model.Id
        countryCode: model.Country
        countryName: model.CountryName
        city: model.City
        serverName: model.Name
        flagSource: model.CountryFlagSource
        favorite: model.Favorite
        header: model.ServiceHeader
        expandable: list.expandable && list.model.attrExpandable(index)
        expanded: list.expandedIds[model.Id] === true
        nested: list.expandable && !header && !expandable
        chosen: !header && !expandable && list.serverChoice !== null && list.serverChoice.serverIp === model.Id
        latency: model.Latency

        onToggleRequested: list.model.expandCurrentItem(model.Id, !expanded)
        onServerPicked: {
            list.serverChoice.pickServer(list.model, model.Id)
            list.serverPicked()
        }
        onCountryPicked: {
            list.serverChoice.pickCountry(model.Country)
            list.serverPicked()
        }
        onFavoriteToggled: qmlApp.setFavorite(model.Id, !model.Favorite)
    }

    AGreyLabel {
        anchors.centerIn: parent
        width: parent.width - 48
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        elide: Text.ElideNone
        // The model's flag is true while it has rows.
        visible: !list.model || !list.model.isEmpty
        text: qsTr("The server list is not available yet.")
    }
}
