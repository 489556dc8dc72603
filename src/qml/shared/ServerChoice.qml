import QtQuick 2.15

// The user's server choice as the pages show it, and its way to the connection controller. The
// three server lists announce a choice only once between them, so all three are followed here.
Item {
    id: choice

    property string locationText: qsTr("Not selected")
    property string locationImageSource: ""
    // The address of the chosen server; empty while a whole country is chosen.
    property string serverIp: ""
    property bool picking: false
    // Where the text came from, so that a language switch can ask for it again.
    property var textModel: null
    property string searchedCountry: ""

    function pickServer(model, ip) {
        picking = true
        model.updateCurrentServer(ip)
        picking = false
        // The model announces nothing when another list announced the same server before.
        follow(model, model.locationText)
        locationImageSource = model.locationImageSource
        serverIp = ip
        vpnCore.setVpnServerIp(ip, locationText)
    }

    function follow(model, text) {
        textModel = model
        searchedCountry = ""
        locationText = text
    }

    function retranslate() {
        if (searchedCountry.length > 0)
            locationText = vpnCore.bestStringForCountry(searchedCountry)
        else if (textModel)
            locationText = textModel.locationText
        else
            locationText = qsTr("Not selected")
    }

    function pickCountry(countryCode) {
        serverListModel.updateCurrentServer(countryCode)
    }

    function followAnnouncement(ip) {
        if (picking)
            return
        serverIp = ip
        vpnCore.setVpnServerIp(ip, locationText)
    }

    function followCountrySearch(countryCode, imageSource) {
        textModel = null
        searchedCountry = countryCode
        locationText = vpnCore.bestStringForCountry(countryCode)
        locationImageSource = imageSource
        serverIp = ""
        vpnCore.setSearchModeForCountry(countryCode)
    }

    visible: false

    Connections {
        target: env
        function onLanguageChanged() { choice.retranslate() }
    }

    Connections {
        target: recomendedServersModel
        function onLocationTextChanged(text) { choice.follow(recomendedServersModel, text) }
        function onLocationImageSourceChanged(source) { choice.locationImageSource = source }
        function onServerIpChanged(ip) { choice.followAnnouncement(ip) }
        function onSearchCountry(code, source) { choice.followCountrySearch(code, source) }
    }
    Connections {
        target: serverListModel
        function onLocationTextChanged(text) { choice.follow(serverListModel, text) }
        function onLocationImageSourceChanged(source) { choice.locationImageSource = source }
        function onServerIpChanged(ip) { choice.followAnnouncement(ip) }
        function onSearchCountry(code, source) { choice.followCountrySearch(code, source) }
    }
    Connections {
        target: recentServersModel
        function onLocationTextChanged(text) { choice.follow(recentServersModel, text) }
        function onLocationImageSourceChanged(source) { choice.locationImageSource = source }
        function onServerIpChanged(ip) { choice.followAnnouncement(ip) }
        function onSearchCountry(code, source) { choice.followCountrySearch(code, source) }
    }
}
