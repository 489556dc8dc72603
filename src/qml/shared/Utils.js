.pragma library

// The text of a connection state for the pages.
function stateText(state, names) {
    return names[state] !== undefined ? names[state] : ""
}

function channel(value) {
    return value <= 0.03928 ? value / 12.92 : Math.pow((value + 0.055) / 1.055, 2.4)
}

var namedColors = { "white": "#ffffff", "black": "#000000" }

// The red, green and blue of a QML colour value, or of a colour text as the themes give them
// ("#rrggbb", "#aarrggbb", "white", "black").
function rgb(color) {
    if (typeof color !== "string")
        return { r: color.r, g: color.g, b: color.b }
    var text = namedColors[color.toLowerCase()] || color
    var hex = text.charAt(0) === "#" ? text.substring(text.length === 9 ? 3 : 1) : "000000"
    return { r: parseInt(hex.substring(0, 2), 16) / 255, g: parseInt(hex.substring(2, 4), 16) / 255,
             b: parseInt(hex.substring(4, 6), 16) / 255 }
}

// Relative luminance of a colour.
function luminance(color) {
    var c = rgb(color)
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b)
}

function contrast(first, second) {
    var a = luminance(first) + 0.05
    var b = luminance(second) + 0.05
    return a > b ? a / b : b / a
}

// The preferred text colour when it reads well on the background, else the one that reads better:
// a theme may put any colour behind a label.
function readableOn(background, preferred, fallback) {
    if (contrast(background, preferred) >= 4.5)
        return preferred
    return contrast(background, fallback) > contrast(background, preferred) ? fallback : preferred
}

var ipv4Pattern = /^(25[0-5]|2[0-4]\d|1\d\d|[1-9]?\d)(\.(25[0-5]|2[0-4]\d|1\d\d|[1-9]?\d)){3}$/

function isIpv4Address(text) {
    return ipv4Pattern.test(text)
}

// A loose check for typing feedback; the settings object validates for real.
function isIpv6Address(text) {
    if (text.indexOf(":") < 0 || !/^[0-9a-fA-F:.]+$/.test(text))
        return false
    var doubleColons = text.split("::").length - 1
    if (doubleColons > 1)
        return false
    var groups = text.split(":").filter(function (group) { return group.length > 0 })
    return groups.length <= 8 && (doubleColons === 1 || groups.length === 8)
        && groups.every(function (group) { return group.length <= 4 || isIpv4Address(group) })
}

function isIpAddress(text) {
    return isIpv4Address(text) || isIpv6Address(text)
}

// White space as the settings object stores it: trimmed, inner runs made one blank.
function simplified(text) {
    return text.trim().replace(/\s+/g, " ")
}
