import QtQuick 2.15
import AGreyLabel 1.0
import ATextField 1.0
import "Utils.js" as Utils

// The user's own DNS servers; the typed addresses are taken over when a field is left.
SettingsSection {
    id: section

    function reload() {
        primary.text = settings.customDnsServerAddress(0)
        secondary.text = settings.customDnsServerAddress(1)
    }

    // Hands the valid typed addresses to the settings; true when there was something to hand over.
    function apply() {
        var addresses = []
        var fields = [primary, secondary]
        for (var i = 0; i < fields.length; ++i) {
            var text = fields[i].text.trim()
            if (text.length > 0 && Utils.isIpAddress(text))
                addresses.push(text)
        }
        settings.setUseCustomDnsServerAddresses(addresses)
        return addresses.length > 0
    }

    title: qsTr("DNS")
    onVisibleChanged: if (visible) reload()
    Component.onCompleted: reload()

    SettingsSwitchRow {
        width: section.width
        switchObjectName: "customDnsSwitch"
        text: qsTr("Use custom DNS servers")
        description: qsTr("While connected over OpenVPN, these servers answer your DNS questions through the tunnel instead of the VPN's own.")
        checked: settings.useCustomDnsServerAddresses
        onToggled: {
            section.apply()
            settings.useCustomDnsServerAddresses = checked
            section.changed()
        }
    }
    AGreyLabel {
        width: section.width
        text: qsTr("Primary DNS server")
    }
    ATextField {
        id: primary
        objectName: "primaryDnsField"
        Accessible.name: qsTr("Primary DNS server")
        width: section.width
        enabled: settings.useCustomDnsServerAddresses
        placeholderText: "1.1.1.1"
        readonly property bool acceptable: text.trim().length === 0 || Utils.isIpAddress(text.trim())
        onEditingFinished: { section.apply(); section.changed() }
    }
    AGreyLabel {
        width: section.width
        text: qsTr("Secondary DNS server")
    }
    ATextField {
        id: secondary
        objectName: "secondaryDnsField"
        Accessible.name: qsTr("Secondary DNS server")
        width: section.width
        enabled: settings.useCustomDnsServerAddresses
        placeholderText: "9.9.9.9"
        readonly property bool acceptable: text.trim().length === 0 || Utils.isIpAddress(text.trim())
        onEditingFinished: { section.apply(); section.changed() }
    }
    AGreyLabel {
        objectName: "dnsHintText"
        width: section.width
        wrapMode: Text.WordWrap
        elide: Text.ElideNone
        visible: !primary.acceptable || !secondary.acceptable
        color: theme.darkStyle ? "#ffb4b4" : "#b71c1c"
        text: qsTr("Enter an IPv4 or IPv6 address.")
    }
}
