import QtQuick 2.15
import QtQuick.Controls 2.15

// A multi-line entry field that scrolls, limited to `maximumLength` characters.
ScrollView {
    id: view

    property alias text: area.text
    property alias placeholderText: area.placeholderText
    property alias textObjectName: area.objectName
    property int maximumLength: -1

    implicitHeight: 140
    clip: true
    opacity: enabled ? 1.0 : nStyle.opacityDisabledState

    background: Rectangle {
        radius: 8
        color: nStyle.generalBackgroundColor
        border.width: area.activeFocus ? 2 : 1
        border.color: area.activeFocus ? nStyle.accentColor : nStyle.borderColor
    }

    TextArea {
        id: area
        padding: 12
        wrapMode: TextEdit.Wrap
        font.pixelSize: 14
        color: nStyle.primaryBlackColor
        placeholderTextColor: nStyle.greyLabelColor
        selectionColor: nStyle.selectionColor
        selectedTextColor: "#ffffff"
        selectByMouse: true
        background: null
        onTextChanged: {
            if (view.maximumLength >= 0 && length > view.maximumLength)
                remove(view.maximumLength, length)
        }
    }
}
