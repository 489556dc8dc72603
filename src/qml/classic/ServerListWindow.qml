import QtQuick 2.15
import QtQuick.Controls 2.15
import AInputField 1.0
import ATabButton 1.0
import "ClassicUtils.js" as ClassicUtils

// The server lists: the nearest servers, every country with a search, the favourites and the
// recently used servers.
OverlayWindow {
    id: window

    property var serverChoice: null

    objectName: "serverListWindow"
    title: qsTr("Server list")
    backObjectName: "serverListBackButton"
    onAboutToClose: search.text = ""

    // Fresh latencies when the lists open and every minute while they stay open.
    Timer {
        interval: 60000
        repeat: true
        running: window.visible
        triggeredOnStart: true
        onTriggered: qmlApp.refreshLatencies()
    }

    TabBar {
        id: tabs
        objectName: "serverListTabs"
        width: parent.width
        background: Rectangle { color: uiStyle.generalTabBackgroundColor }

        ATabButton {
            objectName: "recommendedTab"
            text: qsTr("Recommended")
        }
        ATabButton {
            objectName: "allServersTab"
            text: qsTr("All")
        }
        ATabButton {
            objectName: "favoritesTab"
            text: qsTr("Favorites")
        }
    }

    AInputField {
        id: search
        objectName: "serverSearchField"
        anchors.top: tabs.bottom
        anchors.topMargin: 6
        x: 14
        width: parent.width - 28
        visible: tabs.currentIndex === 1
        height: visible ? implicitHeight : 0
        placeholderText: qsTr("Search")
        iconSource: ClassicUtils.iconOn(uiStyle, "search", window.color)
        // The model keeps only the matching rows: the list never holds hidden ones.
        onTextChanged: serverListModel.search(text)
    }

    ServerLists {
        anchors.top: search.visible ? search.bottom : tabs.bottom
        anchors.topMargin: search.visible ? 6 : 0
        anchors.bottom: parent.bottom
        width: parent.width
        currentIndex: tabs.currentIndex
        serverChoice: window.serverChoice
        onServerPicked: window.close()
    }
}
