import QtQuick 2.15
import QtQuick.Controls 2.15

// A button of the footer in the settings button colours: an optional picture, a text, a mark.
AbstractButton {
    id: control

    property string imageSource: ""
    // Paints the picture's shape in this colour; the picture as it is when transparent.
    property color imageTint: "transparent"
    property string trailingText: ""
    readonly property color textColor: down ? uiStyle.connectionPageSettingsButtonTextColorPressed
                                            : uiStyle.connectionPageSettingsButtonTextColor

    implicitHeight: 44
    hoverEnabled: true
    leftPadding: 12
    rightPadding: 12
    opacity: enabled ? 1.0 : uiStyle.opacityDisabledState

    contentItem: Item {
        Image {
            id: picture
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: control.imageSource.length > 0 ? 22 : 0
            height: 22
            sourceSize: Qt.size(44, 44)
            fillMode: Image.PreserveAspectFit
            source: control.imageSource
            visible: control.imageSource.length > 0 && control.imageTint.a === 0
        }
        ShaderEffect {
            anchors.fill: picture
            visible: control.imageSource.length > 0 && control.imageTint.a > 0
            property variant source: picture
            property color tint: control.imageTint
            fragmentShader: "
                varying highp vec2 qt_TexCoord0;
                uniform sampler2D source;
                uniform lowp vec4 tint;
                uniform lowp float qt_Opacity;
                void main() {
                    gl_FragColor = tint * texture2D(source, qt_TexCoord0).a * qt_Opacity;
                }"
        }
        Text {
            textFormat: Text.PlainText
            anchors.left: picture.right
            anchors.leftMargin: picture.width > 0 && text.length > 0 ? 10 : 0
            anchors.right: trailing.left
            anchors.rightMargin: trailing.text.length > 0 ? 8 : 0
            anchors.verticalCenter: parent.verticalCenter
            text: control.text
            font.pixelSize: 14
            color: control.textColor
            elide: Text.ElideRight
        }
        Text {
            textFormat: Text.PlainText
            id: trailing
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: control.trailingText
            font.pixelSize: 18
            color: control.textColor
        }
    }

    background: Rectangle {
        radius: 6
        color: control.down ? uiStyle.connectionPageSettingsButtonBackgroundColorPressed
                            : uiStyle.connectionPageSettingsButtonBackgroundColor
        // The frame keeps the button apart from a footer of the same colour.
        border.width: control.visualFocus || control.hovered ? 2 : 1
        border.color: uiStyle.generalTextFieldBorderColor
    }
}
