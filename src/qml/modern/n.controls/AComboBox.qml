import QtQuick 2.15
import QtQuick.Controls 2.15

ComboBox {
    id: control

    implicitHeight: 44
    font.pixelSize: 14
    leftPadding: 12
    rightPadding: 40
    hoverEnabled: true
    opacity: enabled ? 1.0 : nStyle.opacityDisabledState

    delegate: ItemDelegate {
        id: entry
        width: control.popup.width - control.popup.leftPadding - control.popup.rightPadding
        height: 40
        objectName: control.objectName + "Item" + index
        highlighted: control.highlightedIndex === index
        hoverEnabled: true

        contentItem: Text {
            textFormat: Text.PlainText
            text: control.textRole.length > 0 ? (Array.isArray(control.model) ? modelData[control.textRole] : model[control.textRole])
                                              : modelData
            font.pixelSize: control.font.pixelSize
            font.bold: control.currentIndex === index
            color: nStyle.primaryBlackColor
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        background: Rectangle {
            radius: 6
            color: entry.highlighted || entry.hovered ? nStyle.backgroundAccentColor : "transparent"
        }
    }

    indicator: Image {
        x: control.width - width - 12
        y: (control.height - height) / 2
        width: 20
        height: 20
        sourceSize: Qt.size(40, 40)
        source: {
            // iconSource() is a plain function: reading the look here makes the binding follow it.
            void nStyle.darkStyle
            return nStyle.iconSource("arrow_down")
        }
        rotation: control.popup.visible ? 180 : 0
    }

    contentItem: Text {
        textFormat: Text.PlainText
        text: control.displayText
        font: control.font
        color: nStyle.primaryBlackColor
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        radius: 8
        color: nStyle.generalBackgroundColor
        border.width: control.activeFocus || control.popup.visible ? 2 : 1
        border.color: control.activeFocus || control.popup.visible ? nStyle.accentColor : nStyle.borderColor
    }

    popup: Popup {
        y: control.height + 4
        width: control.width
        implicitHeight: Math.min(contentItem.implicitHeight + topPadding + bottomPadding, 320)
        padding: 4

        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: control.popup.visible ? control.delegateModel : null
            currentIndex: control.highlightedIndex
            ScrollIndicator.vertical: ScrollIndicator {}
        }
        background: Rectangle {
            radius: 8
            color: nStyle.generalBackgroundColor
            border.color: nStyle.borderColor
        }
    }
}
