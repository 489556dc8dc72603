import QtQuick 2.15
import QtQuick.Layouts 1.15

// The three lists behind the tabs of the server list window.
StackLayout {
    id: stack

    property var serverChoice: null
    signal serverPicked()

    ServerListView {
        objectName: "recommendedServerList"
        model: recomendedServersModel
        serverChoice: stack.serverChoice
        onServerPicked: stack.serverPicked()
    }
    ServerListView {
        objectName: "allServerList"
        model: serverListModel
        serverChoice: stack.serverChoice
        onServerPicked: stack.serverPicked()
    }
    ServerListView {
        objectName: "favoriteServerList"
        model: recentServersModel
        serverChoice: stack.serverChoice
        onServerPicked: stack.serverPicked()
    }
}
