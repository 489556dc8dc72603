import QtQuick 2.15
import Qt.labs.platform 1.1 as Platform

// The dialogs of the editor: open and save a theme file, choose an image. They start in the
// folder used last, which the settings keep across runs.
Item {
    id: files

    // What happened, for the editor's status line.
    signal status(string text)

    property string imagePropertyId: ""
    readonly property string styleName: env.classicView ? "classic" : "modern"

    function localPath(url) {
        return decodeURIComponent(url.toString().replace(/^file:\/\//, ""))
    }
    function remember(url) {
        themeSettings.themeditorLastOpenedUrl = url
        themeSettings.saveThemeditorSettings()
    }
    function openLoadDialog() {
        loadDialog.folder = themeSettings.themeditorLastOpenedUrl
        loadDialog.open()
    }
    function openSaveDialog() {
        saveDialog.folder = themeSettings.themeditorLastOpenedUrl
        saveDialog.currentFile = themeSettings.themeditorLastOpenedUrl + "/" + styleName + ".ini"
        saveDialog.open()
    }
    function openImageDialog(propertyId) {
        imagePropertyId = propertyId
        imageDialog.folder = themeSettings.themeditorLastOpenedUrl
        imageDialog.open()
    }

    visible: false

    Platform.FileDialog {
        id: loadDialog
        objectName: "themeLoadDialog"
        title: qsTr("Open a theme file")
        fileMode: Platform.FileDialog.OpenFile
        nameFilters: [qsTr("Theme files (*.ini)"), qsTr("All files (*)")]
        onAccepted: {
            files.remember(file)
            if (theme.load(file.toString()))
                files.status(qsTr("Loaded %1").arg(files.localPath(file)))
            else
                files.status(qsTr("Cannot load %1: a theme file of the %2 style is needed.").arg(files.localPath(file)).arg(files.styleName))
        }
    }

    Platform.FileDialog {
        id: saveDialog
        objectName: "themeSaveDialog"
        title: qsTr("Save the theme file")
        fileMode: Platform.FileDialog.SaveFile
        defaultSuffix: "ini"
        nameFilters: [qsTr("Theme files (*.ini)")]
        onAccepted: {
            files.remember(file)
            if (theme.save(file.toString()))
                files.status(qsTr("Saved %1").arg(files.localPath(file)))
            else
                files.status(qsTr("Cannot save %1").arg(files.localPath(file)))
        }
    }

    Platform.FileDialog {
        id: imageDialog
        objectName: "themeImageDialog"
        title: qsTr("Choose an image")
        fileMode: Platform.FileDialog.OpenFile
        nameFilters: [qsTr("Images (*.png *.jpg *.jpeg *.svg)"), qsTr("All files (*)")]
        onAccepted: {
            files.remember(file)
            themeListModel.updateCurrentThemeProperty(files.imagePropertyId, file.toString())
        }
    }
}
