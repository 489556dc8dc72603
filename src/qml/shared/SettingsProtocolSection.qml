import QtQuick 2.15
import QtQuick.Controls 2.15
import AComboBox 1.0
import AGreyLabel 1.0
import ARadioButton 1.0
import NetworkProtocol 1.0

// The transport and, where the user may choose one, its port.
SettingsSection {
    id: section

    readonly property int protocol: settings.networkProtocol

    title: qsTr("Protocol")

    ButtonGroup { id: protocols }

    ARadioButton {
        objectName: "protocolUdpRadio"
        width: section.width
        text: qsTr("OpenVPN (UDP)")
        ButtonGroup.group: protocols
        checked: section.protocol === NetworkProtocol.OpenVpnUdp
        onClicked: { settings.networkProtocol = NetworkProtocol.OpenVpnUdp; section.changed() }
    }
    ARadioButton {
        objectName: "protocolTcpRadio"
        width: section.width
        text: qsTr("OpenVPN (TCP)")
        ButtonGroup.group: protocols
        checked: section.protocol === NetworkProtocol.OpenVpnTcp
        onClicked: { settings.networkProtocol = NetworkProtocol.OpenVpnTcp; section.changed() }
    }
    ARadioButton {
        objectName: "protocolStealthRadio"
        width: section.width
        text: qsTr("Stealth")
        ButtonGroup.group: protocols
        checked: section.protocol === NetworkProtocol.Stealth
        onClicked: { settings.networkProtocol = NetworkProtocol.Stealth; section.changed() }
    }
    ARadioButton {
        objectName: "protocolWireGuardRadio"
        width: section.width
        text: env.wireGuardProtocolName()
        visible: qmlApp.wireGuardIsSupported()
        ButtonGroup.group: protocols
        checked: section.protocol === NetworkProtocol.WireGuard
        onClicked: { settings.networkProtocol = NetworkProtocol.WireGuard; section.changed() }
    }

    Item { width: 1; height: 4 }
    AGreyLabel {
        width: section.width
        text: section.protocol === NetworkProtocol.OpenVpnUdp ? qsTr("UDP port")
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
