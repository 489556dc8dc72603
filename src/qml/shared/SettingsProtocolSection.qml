import QtQuick 2.15
import QtQuick.Controls 2.15
import AComboBox 1.0
import AGreyLabel 1.0
import ARadioButton 1.0
import NetworkProtocol 1.0

// The transport and, where the user may choose one, its port.
SettingsSection {
    id: section

    readonly property bool automatic: settings.automaticProtocol
    // The chosen transport; none while the automatic choice is on.
    readonly property int protocol: automatic ? -1 : settings.networkProtocol

    function choose(value) {
        settings.automaticProtocol = false
        settings.networkProtocol = value
        section.changed()
    }

    title: qsTr("Protocol")

    ButtonGroup { id: protocols }

    ARadioButton {
        objectName: "protocolAutomaticRadio"
        width: section.width
        text: qsTr("Automatic")
        ButtonGroup.group: protocols
        checked: section.automatic
        onClicked: { settings.automaticProtocol = true; section.changed() }
    }
    ARadioButton {
        objectName: "protocolUdpRadio"
        width: section.width
        text: qsTr("OpenVPN (UDP)")
        ButtonGroup.group: protocols
        checked: section.protocol === NetworkProtocol.OpenVpnUdp
        onClicked: section.choose(NetworkProtocol.OpenVpnUdp)
    }
    ARadioButton {
        objectName: "protocolTcpRadio"
        width: section.width
        text: qsTr("OpenVPN (TCP)")
        ButtonGroup.group: protocols
        checked: section.protocol === NetworkProtocol.OpenVpnTcp
        onClicked: section.choose(NetworkProtocol.OpenVpnTcp)
    }
    ARadioButton {
        objectName: "protocolStealthRadio"
        width: section.width
        text: qsTr("Stealth")
        ButtonGroup.group: protocols
        checked: section.protocol === NetworkProtocol.Stealth
        onClicked: section.choose(NetworkProtocol.Stealth)
    }
    ARadioButton {
        objectName: "protocolWireGuardRadio"
        width: section.width
        text: env.wireGuardProtocolName()
        visible: qmlApp.wireGuardIsSupported()
        ButtonGroup.group: protocols
        checked: section.protocol === NetworkProtocol.WireGuard
        onClicked: section.choose(NetworkProtocol.WireGuard)
    }

    Item { width: 1; height: 4 }
    AGreyLabel {
        width: section.width
        wrapMode: Text.Wrap
        text: section.automatic ? qsTr("Tries each protocol in turn, beginning with the one that last worked here.")
            : section.protocol === NetworkProtocol.OpenVpnUdp ? qsTr("UDP port")
            : section.protocol === NetworkProtocol.OpenVpnTcp ? qsTr("TCP port")
            : section.protocol === NetworkProtocol.Stealth ? qsTr("Port: 443")
            : qsTr("Port: 55888")
    }
    AComboBox {
        objectName: "udpPortComboBox"
        Accessible.name: qsTr("UDP port")
        width: section.width
        visible: section.protocol === NetworkProtocol.OpenVpnUdp
        model: settings.allowedUdpPortsList
        currentIndex: settings.udpPortIndex
        onActivated: { settings.udpPortIndex = index; section.changed() }
    }
    AComboBox {
        objectName: "tcpPortComboBox"
        Accessible.name: qsTr("TCP port")
        width: section.width
        visible: section.protocol === NetworkProtocol.OpenVpnTcp
        model: tcpComboBoxListModel
        textRole: "text"
        currentIndex: settings.tcpPortIndex
        onActivated: { settings.tcpPortIndex = index; section.changed() }
    }
}
