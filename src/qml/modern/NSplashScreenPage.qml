import QtQuick 2.15
import QtQuick.Window 2.15

// Shown while the client starts; fades out by itself.
Rectangle {
    id: splash

    property int duration: 1500
    signal finished()

    function finish() {
        if (!visible)
            return
        visible = false
        finished()
    }

    objectName: "splashScreen"
    color: nStyle.appBackgroundColor

    MouseArea {
        // Nothing below it reacts while it is up.
        anchors.fill: parent
    }

    Column {
        anchors.centerIn: parent
        spacing: 20

        Image {
            objectName: "splashLogo"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 96
            height: 96
            fillMode: Image.PreserveAspectFit
            // Drawn at the shown size: the logo is a vector.
            sourceSize: Qt.size(width, height)
            // Off the GUI thread: reading it loads the image plugins, which would hold up the
            // window's first frame by milliseconds.
            asynchronous: true
            source: nStyle.generalLogoFileName
        }
        // Plain Qt Quick, as the window: the controls' module loads with the pages, after the first frame.
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            textFormat: Text.PlainText
            color: nStyle.primaryBlackColor
            font.pixelSize: 28
            font.bold: true
            elide: Text.ElideRight
            text: sysInfo.appName()
        }
        NBusyRing {
            anchors.horizontalCenter: parent.horizontalCenter
            running: splash.visible
        }
    }

    // The fade needs frames, which a window hidden in the tray does not draw: what follows the
    // splash (signing in, connecting at start) must not wait for the window to be shown.
    Timer {
        running: true
        interval: splash.duration
        onTriggered: {
            if (splash.Window.window && splash.Window.window.visible && splash.Window.window.visibility !== Window.Minimized)
                fadeOut.start()
            else
                splash.finish()
        }
    }
    Timer {
        running: true
        interval: splash.duration + 1000
        onTriggered: splash.finish()
    }
    SequentialAnimation {
        id: fadeOut
        OpacityAnimator { target: splash; from: 1; to: 0; duration: 300 }
        ScriptAction { script: splash.finish() }
    }
}
