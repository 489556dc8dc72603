import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import QtQuick.Window 2.15

// The theme editor: the sections, the properties of the chosen section with their editors, and
// loading and saving the theme file. It stays to the left of the main window and moves with it;
// the main window shows every change at once. The editor keeps Qt's plain look, so that no
// edited colour can make it unreadable.
ApplicationWindow {
    id: editor

    property var mainWindow: null
    // A style's own preview, shown on a tab of its own; none when null.
    property Component previewComponent: null
    readonly property int gap: 8
    // Colour values of the modern style may hold a dark and a light colour.
    readonly property bool dualColors: typeof theme.supportsDualThemeConfiguration === "function"
                                       && theme.supportsDualThemeConfiguration()

    // Moves the main window right when there is no room for the editor on its left.
    function makeRoom() {
        if (mainWindow && mainWindow.x < width + gap)
            mainWindow.x = width + gap
    }

    objectName: "themeEditorWindow"
    title: qsTr("Theme editor")
    width: 480
    height: mainWindow ? mainWindow.height : 650
    minimumWidth: 420
    minimumHeight: 480
    x: mainWindow ? mainWindow.x - width - gap : 0
    y: mainWindow ? mainWindow.y : 0
    visible: mainWindow !== null && mainWindow.visible
    flags: Qt.Window | Qt.WindowTitleHint | Qt.WindowMinimizeButtonHint
    onMainWindowChanged: Qt.callLater(makeRoom)

    ThemeFileDialogs {
        id: files
        onStatus: statusText.text = text
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ToolBar {
            Layout.fillWidth: true
            background: Rectangle { color: editor.palette.base }

            ColumnLayout {
                anchors.fill: parent
                anchors.leftMargin: 8
                anchors.rightMargin: 8
                spacing: 2

                RowLayout {
                    Layout.fillWidth: true
                    Layout.topMargin: 6
                    spacing: 6

                    Button {
                        objectName: "themeLoadButton"
                        text: qsTr("Open...")
                        onClicked: files.openLoadDialog()
                    }
                    Button {
                        objectName: "themeSaveButton"
                        text: qsTr("Save as...")
                        onClicked: files.openSaveDialog()
                    }
                    Item { Layout.fillWidth: true }
                    Button {
                        objectName: "themeDualMenuButton"
                        visible: editor.dualColors
                        text: qsTr("Dark and light")
                        onClicked: dualMenu.open()

                        Menu {
                            id: dualMenu
                            y: parent.height
                            MenuItem {
                                objectName: "themeCopyDarkToLight"
                                text: qsTr("Copy dark colours to light")
                                onTriggered: theme.copyFromDarkToLight()
                            }
                            MenuItem {
                                objectName: "themeCopyLightToDark"
                                text: qsTr("Copy light colours to dark")
                                onTriggered: theme.copyFromLightToDark()
                            }
                            MenuItem {
                                objectName: "themeSwapColors"
                                text: qsTr("Swap dark and light colours")
                                onTriggered: theme.swapColors()
                            }
                        }
                    }
                }
                Label {
                    textFormat: Text.PlainText
                    id: statusText
                    objectName: "themeStatusText"
                    Layout.fillWidth: true
                    Layout.bottomMargin: 6
                    text: qsTr("Changes show in the main window at once.")
                    elide: Text.ElideMiddle
                    font.pixelSize: 11
                    opacity: 0.75
                }
            }
        }

        TabBar {
            id: tabs
            objectName: "themeEditorTabs"
            Layout.fillWidth: true
            visible: editor.previewComponent !== null

            TabButton {
                objectName: "themePropertiesTab"
                text: qsTr("Properties")
            }
            TabButton {
                objectName: "themePreviewTab"
                text: qsTr("Preview")
            }
        }

        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: tabs.visible ? tabs.currentIndex : 0

            RowLayout {
                spacing: 0

                ThemeSectionList {
                    Layout.preferredWidth: 170
                    Layout.fillHeight: true
                }
                Rectangle {
                    Layout.preferredWidth: 1
                    Layout.fillHeight: true
                    color: editor.palette.mid
                }
                ThemePropertyList {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    dualColors: editor.dualColors
                    onImageRequested: files.openImageDialog(propertyId)
                }
            }

            Loader {
                active: editor.previewComponent !== null && tabs.currentIndex === 1
                sourceComponent: editor.previewComponent
            }
        }
    }
}
