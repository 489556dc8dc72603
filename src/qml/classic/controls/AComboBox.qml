import QtQuick 2.15
import QtQuick.Controls 2.15

// A drop-down list; its list takes the list view colours (background and separators) when the
// theme asks for it, else the field's own.
ComboBox {
    id: control

    readonly property bool listTheme: uiStyle.generalComboBoxUsesListViewTheme
    readonly property color listColor: listTheme ? uiStyle.generalListViewItemBackgroundColor : uiStyle.generalSectionColor

    implicitHeight: 36
    font.pixelSize: 13
    leftPadding: 10
    rightPadding: 34
    hoverEnabled: true
    opacity: enabled ? 1.0 : uiStyle.opacityDisabledState

    delegate: ItemDelegate {
        id: entry
        width: control.popup.width - control.popup.leftPadding - control.popup.rightPadding
        height: 32
        objectName: control.objectName + "Item" + index
        highlighted: control.highlightedIndex === index
        hoverEnabled: true

        contentItem: Text {
            textFormat: Text.PlainText
            text: control.textRole.length > 0 ? (Array.isArray(control.model) ? modelData[control.textRole] : model[control.textRole])
                                              : modelData
            font.pixelSize: control.font.pixelSize
            font.bold: control.currentIndex === index
            color: uiStyle.generalDefaultLabelColor
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        background: Rectangle {
            color: entry.highlighted || entry.hovered ? uiStyle.generalListViewItemActiveColor : "transparent"

            // The current entry carries the accent mark.
            Rectangle {
                width: 3
                height: parent.height
                color: uiStyle.generalTabSelectedColor
                visible: control.currentIndex === index
            }
            Rectangle {
                visible: control.listTheme
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: uiStyle.generalListViewSeparatorColor
            }
        }
    }

    indicator: Canvas {
        id: arrow
        x: control.width - width - 12
        y: (control.height - height) / 2
        width: 10
        height: 6
        rotation: control.popup.visible ? 180 : 0
        property color strokeColor: uiStyle.generalDefaultLabelColor
        onStrokeColorChanged: requestPaint()
        onPaint: {
            var context = getContext("2d")
            context.reset()
            context.strokeStyle = strokeColor
            context.lineWidth = 1.5
            context.beginPath()
            context.moveTo(0, 0)
            context.lineTo(width / 2, height)
            context.lineTo(width, 0)
            context.stroke()
        }
    }

    contentItem: Text {
        textFormat: Text.PlainText
        text: control.displayText
        font: control.font
        color: uiStyle.generalDefaultLabelColor
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        radius: 4
        color: uiStyle.generalSectionColor
        border.width: control.activeFocus || control.popup.visible ? 2 : 1
        border.color: control.activeFocus || control.popup.visible ? uiStyle.generalTabSelectedColor : uiStyle.generalTextFieldBorderColor
    }

    popup: Popup {
        y: control.height + 2
        width: control.width
        implicitHeight: Math.min(contentItem.implicitHeight + topPadding + bottomPadding, 260)
        padding: 1

        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: control.popup.visible ? control.delegateModel : null
            currentIndex: control.highlightedIndex
            ScrollIndicator.vertical: ScrollIndicator {}
        }
        background: Rectangle {
            color: control.listColor
            border.color: uiStyle.generalTextFieldBorderColor
        }
    }
}
