import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import AGreyLabel 1.0
import AInputField 1.0
import ASwitch 1.0
import ATabButton 1.0

// The server lists: the nearest servers, every country with a search, the favourites and the
// recently used servers.
Rectangle {
    id: page

    property var serverChoice: null
    property bool backVisible: true
    signal backClicked()
    signal serverPicked()

    readonly property real contentWidth: width - 2 * nStyle.pageSpacing

    objectName: "serverListPage"
    color: nStyle.appBackgroundColor

    // Fresh latencies when the lists open and every minute while they stay open; the
    // application probes at most once a minute and never while probes are under way.
    Timer {
        interval: 60000
        repeat: true
        running: page.visible
        triggeredOnStart: true
        onTriggered: qmlApp.refreshLatencies()
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: nStyle.pageSpacing
        anchors.rightMargin: nStyle.pageSpacing
        anchors.topMargin: 8
        anchors.bottomMargin: nStyle.pageSpacing
        spacing: 12

        NPageHeader {
            Layout.fillWidth: true
            title: qsTr("Server list")
            backVisible: page.backVisible
            backObjectName: "serverListBackButton"
            onBackClicked: page.backClicked()
        }

        TabBar {
            id: tabs
            objectName: "serverListTabs"
            Layout.preferredWidth: page.contentWidth
            background: Rectangle { color: nStyle.tabBackgroundColor }

            // Each tab as wide as its name needs, the room left shared out evenly.
            readonly property real spare: Math.max(0, (page.contentWidth - recommendedTab.implicitWidth - allTab.implicitWidth
                                                       - favoritesTab.implicitWidth - 2 * spacing) / 3)

            ATabButton {
                id: recommendedTab
                objectName: "recommendedTab"
                width: implicitWidth + tabs.spare
                text: qsTr("Recommended")
            }
            ATabButton {
                id: allTab
                objectName: "allServersTab"
                width: implicitWidth + tabs.spare
                text: qsTr("All")
            }
            ATabButton {
                id: favoritesTab
                objectName: "favoritesTab"
                width: implicitWidth + tabs.spare
                text: qsTr("Favorites")
            }
        }

        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: tabs.currentIndex

            NServerListView {
                objectName: "recommendedList"
                model: recomendedServersModel
                serverChoice: page.serverChoice
                onServerPicked: page.serverPicked()
            }

            ColumnLayout {
                spacing: 8

                AInputField {
                    id: search
                    objectName: "serverSearchField"
                    Layout.fillWidth: true
                    iconName: "search"
                    placeholderText: qsTr("Search for a country or city")
                    // The model keeps only the matching rows: the list never holds hidden ones.
                    onTextChanged: serverListModel.search(text)
                    // Down goes to the rows found; Enter takes the first one.
                    Keys.onDownPressed: {
                        allList.currentIndex = 0
                        allList.forceActiveFocus(Qt.TabFocusReason)
                    }
                    Keys.onReturnPressed: takeFirst()
                    Keys.onEnterPressed: takeFirst()

                    function takeFirst() {
                        if (allList.count === 0)
                            return
                        allList.currentIndex = 0
                        allList.forceActiveFocus(Qt.TabFocusReason)
                        allList.currentItem.activate()
                    }
                }
                ASwitch {
                    objectName: "sortByLatencySwitch"
                    Layout.fillWidth: true
                    text: qsTr("Fastest first")
                    checked: serverListModel.sortByLatency
                    onToggled: serverListModel.sortByLatency = checked
                }
                NServerListView {
                    id: allList
                    objectName: "allServersList"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    model: serverListModel
                    serverChoice: page.serverChoice
                    onServerPicked: page.serverPicked()

                    AGreyLabel {
                        objectName: "noResultsText"
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 24
                        visible: allList.count === 0 && search.text.trim().length > 0
                        text: qsTr("No results")
                    }
                }
            }

            NServerListView {
                objectName: "favoritesList"
                model: recentServersModel
                hint: qsTr("Star a server to add it to your favorites. The servers you connected to appear under the recent ones.")
                serverChoice: page.serverChoice
                onServerPicked: page.serverPicked()
            }
        }
    }
}
