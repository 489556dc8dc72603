import QtQuick 2.15
import ABrightLabel 1.0
import ASmallGreyLabel 1.0
import "ClassicUtils.js" as ClassicUtils

// One traffic direction: its icon, the amount and the unit.
Row {
    id: item

    property string iconName: ""
    property string caption: ""
    property var speed: null

    spacing: 8

    Image {
        anchors.verticalCenter: parent.verticalCenter
        width: 20
        height: 20
        sourceSize: Qt.size(40, 40)
        source: ClassicUtils.iconOn(uiStyle, item.iconName, uiStyle.generalBackgroundColor)
    }
    Column {
        anchors.verticalCenter: parent.verticalCenter
        ASmallGreyLabel {
            text: item.caption
        }
        Row {
            spacing: 4
            ABrightLabel {
                id: amount
                objectName: item.objectName + "Value"
                text: item.speed ? item.speed.value : "0"
            }
            ASmallGreyLabel {
                anchors.baseline: amount.baseline
                text: item.speed ? item.speed.dimension : ""
            }
        }
    }
}
