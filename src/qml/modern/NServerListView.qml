import QtQuick 2.15
import QtQuick.Controls 2.15
import AGreyLabel 1.0

// One of the three server lists. Countries and section headers expand and fold on a click; a
// search leaves only the matching rows in the model.
ListView {
    id: list

    property var serverChoice: null
    // A line below the rows, telling how the list fills; gone once something is starred.
    property string hint: ""
    // The ids of the expanded rows, as the model reported them.
    property var expandedIds: ({})
    readonly property bool expandable: model ? model.expandableModel() : false
    signal serverPicked()

    clip: true
    spacing: 0
    // A search replaces the rows: the delegates are used again rather than made anew.
    reuseItems: true
    // Tab reaches the list; the arrows move between its rows, Enter or Space opens a country or
    // picks a server, F stars or unstars it, Shift+Enter picks a country's fastest server.
    activeFocusOnTab: true
    keyNavigationEnabled: true
    currentIndex: -1
    highlightFollowsCurrentItem: true
    Accessible.role: Accessible.List
    onActiveFocusChanged: if (activeFocus && currentIndex < 0 && count > 0) currentIndex = 0
    Keys.onReturnPressed: activateCurrent(event)
    Keys.onEnterPressed: activateCurrent(event)
    Keys.onSpacePressed: activateCurrent(event)
    Keys.onPressed: {
        if (event.key === Qt.Key_F && currentItem && !currentItem.header && !currentItem.expandable) {
            currentItem.favoriteToggled()
            event.accepted = true
        }
    }

    function activateCurrent(event) {
        if (!currentItem)
            return
        if ((event.modifiers & Qt.ShiftModifier) && currentItem.expandable && !currentItem.header)
            currentItem.countryPicked()
        else
            currentItem.activate()
        event.accepted = true
    }
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

    footer: AGreyLabel {
        width: ListView.view.width - 8
        topPadding: 12
        leftPadding: 12
        rightPadding: 12
        wrapMode: Text.WordWrap
        elide: Text.ElideNone
        visible: list.hint.length > 0 && list.model !== null && list.model.isEmpty && !list.model.hasFavorites
        height: visible ? implicitHeight : 0
        text: list.hint
    }

    Connections {
        target: list.model
        function onExpandableStateChanged(srvId, expand) {
            var ids = list.expandedIds
            ids[srvId] = expand
            list.expandedIds = ids
        }
    }

    delegate: NServerDelegate {
        width: ListView.view.width - 8
        listModel: list.model
        rowIndex: index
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
        keyboardCurrent: ListView.isCurrentItem && list.activeFocus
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
