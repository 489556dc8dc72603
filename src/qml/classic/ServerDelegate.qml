import QtQuick 2.15
import AGreyLabel 1.0
import ALabel 1.0
import AMouseAreaHandler 1.0
import AToolTip 1.0
import "ClassicUtils.js" as ClassicUtils
import "../shared"

// One row of a server list: a section header, a country that expands into its servers, or a
// server to pick, with its favourite star.
Rectangle {
    id: row

    property string rowId: ""
    property string countryCode: ""
    property string countryName: ""
    property string city: ""
    property string serverName: ""
    property string flagSource: ""
    property bool favorite: false
    property bool header: false
    property bool expandable: false
    property bool expanded: false
    property bool chosen: false
    property bool nested: false
    property bool shown: true
    // Milliseconds; -1 before the first probe, -2 when the server did not answer.
    property int latency: -1

    signal toggleRequested()
    signal serverPicked()
    signal countryPicked()
    signal favoriteToggled()

    readonly property string title: header || expandable ? countryName : city
    readonly property string subtitle: header || expandable ? "" : (serverName.length > 0 ? countryName + " \u00b7 " + serverName : countryName)

    objectName: header ? (countryCode === "*1" ? "favoritesHeaderRow" : "recentsHeaderRow")
              : expandable ? "countryRow_" + countryCode : "serverRow_" + rowId
    height: shown ? (header ? 36 : 46) : 0
    visible: shown
    clip: true
    color: row.chosen || area.containsMouse ? uiStyle.generalListViewItemActiveColor
         : row.header ? uiStyle.generalSectionColor : uiStyle.generalListViewItemBackgroundColor

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: uiStyle.generalListViewSeparatorColor
    }

    // The mark of the chosen server.
    Rectangle {
        width: 3
        height: parent.height
        color: uiStyle.generalTabSelectedColor
        visible: row.chosen
    }

    Image {
        id: flag
        anchors.left: parent.left
        anchors.leftMargin: row.nested ? 36 : 14
        anchors.verticalCenter: parent.verticalCenter
        width: 22
        height: 15
        fillMode: Image.PreserveAspectFit
        visible: !row.header
        // The flags are vectors: drawn at the shown size, sharp on every screen.
        sourceSize: Qt.size(width, height)
        source: row.header ? "" : row.flagSource
    }

    Column {
        anchors.left: row.header ? parent.left : flag.right
        anchors.leftMargin: 12
        anchors.right: actions.left
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 1

        ALabel {
            width: parent.width
            text: row.title
            font.pixelSize: row.header ? 11 : 13
            font.bold: row.header || row.chosen
            font.capitalization: row.header ? Font.AllUppercase : Font.MixedCase
        }
        AGreyLabel {
            width: parent.width
            text: row.subtitle
            visible: text.length > 0
            font.pixelSize: 11
            backgroundColor: row.color
        }
    }

    AMouseAreaHandler {
        id: area
        anchors.fill: parent
        onClicked: {
            if (row.header || row.expandable)
                row.toggleRequested()
            else
                row.serverPicked()
        }
    }

    Row {
        id: actions
        anchors.right: parent.right
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2

        LatencyMark {
            anchors.verticalCenter: parent.verticalCenter
            visible: !row.header && text.length > 0
            latency: row.latency
        }
        // Picks the best server of the country rather than one of its servers.
        Rectangle {
            objectName: "countryBestButton_" + row.countryCode
            anchors.verticalCenter: parent.verticalCenter
            visible: row.expandable && !row.header
            width: bestLabel.implicitWidth + 16
            height: 24
            radius: 12
            color: "transparent"
            border.color: uiStyle.generalTabSelectedColor
            opacity: bestArea.opacityForState

            ALabel {
                id: bestLabel
                anchors.centerIn: parent
                text: qsTr("Fastest")
                font.pixelSize: 11
                font.bold: true
            }
            AMouseAreaHandler {
                id: bestArea
                anchors.fill: parent
                onClicked: row.countryPicked()
            }
            AToolTip {
                visible: bestArea.containsMouse
                text: qsTr("Connect to the fastest server of this country")
            }
        }

        Item {
            objectName: "favoriteButton_" + row.rowId
            anchors.verticalCenter: parent.verticalCenter
            visible: !row.expandable && !row.header
            width: 32
            height: 32

            Image {
                anchors.centerIn: parent
                width: 18
                height: 18
                sourceSize: Qt.size(36, 36)
                source: ClassicUtils.iconOn(uiStyle, row.favorite ? "favorite_selected" : "favorite", row.color)
                opacity: starArea.opacityForState
            }
            AMouseAreaHandler {
                id: starArea
                anchors.fill: parent
                onClicked: row.favoriteToggled()
            }
            AToolTip {
                visible: starArea.containsMouse
                text: row.favorite ? qsTr("Remove from favorites") : qsTr("Add to favorites")
            }
        }

        Image {
            anchors.verticalCenter: parent.verticalCenter
            visible: row.expandable || row.header
            width: 20
            height: 20
            sourceSize: Qt.size(40, 40)
            source: ClassicUtils.iconOn(uiStyle, row.expanded ? "arrow_down" : "arrow_right", row.color)
        }
    }
}
