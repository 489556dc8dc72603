import QtQuick 2.15
import QtQuick.Controls 2.15
import ProtectionCheck 1.0

// What the client's own check of the running tunnel found: that it is checking, that the address
// and DNS go through the tunnel, or what leaks. Nothing when the check could not decide.
Label {
    readonly property int checkState: vpnCore.protectionCheck.state

    objectName: "protectionText"
    visible: checkState !== ProtectionCheck.Hidden
    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    horizontalAlignment: Text.AlignHCenter
    font.pixelSize: 14
    font.bold: checkState === ProtectionCheck.Leaking
    color: checkState === ProtectionCheck.Leaking ? (theme.darkStyle ? "#ffb4b4" : "#b71c1c")
         : checkState === ProtectionCheck.Verified ? (theme.darkStyle ? "#a5d6a7" : "#2e7d32")
         : (theme.darkStyle ? "#b0b0b0" : "#616161")
    text: checkState === ProtectionCheck.Leaking
          ? vpnCore.protectionCheck.text + "\n" + vpnCore.protectionCheck.remedy(settings.killswitchEnabled)
          : vpnCore.protectionCheck.text
}
