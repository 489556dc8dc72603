import QtQuick 2.15
import AGreyLabel 1.0
import ALabel 1.0
import AMouseAreaHandler 1.0
import AToolTip 1.0
import "../shared"

// One row of a server list: a section header, a country that expands into its servers, or a
// server to pick, with its favourite star.
Item {
    id: row

    // Set by the list for every row.
    property var listModel: null
    property int rowIndex: -1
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
    // The list's keyboard position is on this row.
    property bool keyboardCurrent: false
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
    height: shown ? (header ? 48 : expandable ? 56 : 60) : 0
    visible: shown
    clip: true
    Accessible.role: Accessible.ListItem
    Accessible.name: (subtitle.length > 0 ? title + ", " + subtitle : title) + (latencyText.length > 0 ? ", " + latencyText : "")

    readonly property string latencyText: latency >= 0 ? qsTr("%1 ms").arg(latency) : ""
    Accessible.selected: chosen
    Accessible.onPressAction: activate()

    // What a click on the row does; Enter and Space on the keyboard's row too.
    function activate() {
        if (row.header || row.expandable)
            row.toggleRequested()
        else
            row.serverPicked()
    }

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 2
        anchors.bottomMargin: 2
        radius: 8
        color: row.chosen ? nStyle.backgroundAccentColor
             : area.containsMouse ? nStyle.navigationButtonBackgroundColor : "transparent"
    }

    Image {
        id: flag
        anchors.left: parent.left
        anchors.leftMargin: row.nested ? 40 : 12
        anchors.verticalCenter: parent.verticalCenter
        width: 28
        height: 19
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
        spacing: 2

        ALabel {
            width: parent.width
            text: row.title
            font.pixelSize: row.header ? 13 : 15
            font.bold: row.header || row.chosen
            font.capitalization: row.header ? Font.AllUppercase : Font.MixedCase
            color: row.header ? nStyle.greyLabelColor : nStyle.primaryBlackColor
        }
        AGreyLabel {
            width: parent.width
            text: row.subtitle
            visible: text.length > 0
        }
    }

    AMouseAreaHandler {
        id: area
        anchors.fill: parent
        onClicked: row.activate()
    }

    // Made only on the keyboard's row: thousands of rows need no ring each.
    Loader {
        anchors.fill: parent
        active: row.keyboardCurrent
        sourceComponent: NFocusRing {
            anchors.margins: 1
            shown: true
        }
    }

    Row {
        id: actions
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        // Made once there is a figure: before the first probe the rows stay light.
        Loader {
            anchors.verticalCenter: parent.verticalCenter
            active: !row.header && row.latency !== -1
            visible: active
            sourceComponent: LatencyMark {
                objectName: "latency_" + row.rowId
                latency: row.latency
                silentColor: nStyle.gray02Color
            }
        }

        // Picks the best server of the country rather than one of its servers. Country rows only:
        // what a row does not show is not made.
        Loader {
            anchors.verticalCenter: parent.verticalCenter
            active: row.expandable && !row.header
            visible: active
            sourceComponent: Rectangle {
                objectName: "countryBestButton_" + row.countryCode
                width: bestLabel.implicitWidth + 20
                height: 28
                radius: 14
                color: "transparent"
                border.color: nStyle.accentColor
                opacity: bestArea.opacityForState

                ALabel {
                    id: bestLabel
                    anchors.centerIn: parent
                    text: qsTr("Fastest")
                    font.pixelSize: 12
                    font.bold: true
                    color: nStyle.primaryBlackColor
                }
                AMouseAreaHandler {
                    id: bestArea
                    anchors.fill: parent
                    onClicked: row.countryPicked()
                }
                // Made when pointed at: a popup in every row makes each row slow to create.
                Loader {
                    active: bestArea.containsMouse
                    sourceComponent: AToolTip {
                        parent: bestArea
                        visible: true
                        text: qsTr("Choose the fastest server of this country")
                    }
                }
            }
        }

        NIcon {
            anchors.verticalCenter: parent.verticalCenter
            visible: row.chosen && !row.expandable && !row.header
            size: 20
            name: "check"
        }

        Loader {
            anchors.verticalCenter: parent.verticalCenter
            active: !row.expandable && !row.header
            visible: active
            sourceComponent: Item {
                objectName: "favoriteButton_" + row.rowId
                width: 36
                height: 36

                NIcon {
                    anchors.centerIn: parent
                    size: 22
                    name: row.favorite ? "favorite_selected" : "favorite"
                    opacity: starArea.opacityForState
                }
                AMouseAreaHandler {
                    id: starArea
                    anchors.fill: parent
                    onClicked: row.favoriteToggled()
                }
                Loader {
                    active: starArea.containsMouse
                    sourceComponent: AToolTip {
                        parent: starArea
                        visible: true
                        text: row.favorite ? qsTr("Remove from favorites") : qsTr("Add to favorites")
                    }
                }
            }
        }

        NIcon {
            anchors.verticalCenter: parent.verticalCenter
            visible: row.expandable || row.header
            name: row.expanded ? "arrow_down" : "arrow_right"
        }
    }
}
