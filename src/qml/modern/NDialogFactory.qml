import QtQuick 2.15

// Creates the dialogs from their files on first use and keeps them for the next time.
Item {
    id: factory

    property var created: ({})

    function open(name) {
        var dialog = created[name]
        if (!dialog) {
            var url = "qrc:/qml/modern/" + name + ".qml"
            var component = Qt.createComponent(url)
            if (component.status === Component.Ready)
                dialog = component.createObject(factory)
            if (!dialog) {
                console.warn("Cannot create object '" + url + "'")
                if (component.status === Component.Error)
                    console.warn(component.errorString())
                return null
            }
            created[name] = dialog
        }
        dialog.open()
        return dialog
    }

    function closeAll() {
        for (var name in created)
            created[name].close()
    }
}
