.pragma library
.import "../shared/Utils.js" as Utils

// A theme colour text, or the fallback when the theme leaves it open ("auto" or empty).
function colorOr(text, fallback) {
    return text === undefined || text.length === 0 || text === "auto" ? fallback : text
}

function blend(foreground, background, alpha) {
    return Qt.rgba(foreground.r * alpha + background.r * (1 - alpha),
                   foreground.g * alpha + background.g * (1 - alpha),
                   foreground.b * alpha + background.b * (1 - alpha), 1)
}

// The theme's label opacity, raised just enough that the dimmed text still reads on its
// background: a dark look's defaults dim white text to a fifth, which no one can read.
function readableOpacity(foreground, background, opacity) {
    var alpha = Math.max(0, Math.min(1, opacity))
    while (alpha < 1 && Utils.contrast(blend(foreground, background, alpha), background) < 3)
        alpha = Math.min(1, alpha + 0.05)
    return alpha
}

// The icon drawn for the given background: the icons come with light lines ("_dark", for dark
// looks) and dark lines ("_light"); the one that stands out more is taken, whatever the look
// flag says, so an edited background never hides them.
function iconOn(style, name, background) {
    var lightLines = Utils.contrast(background, Qt.rgba(1, 1, 1, 1))
    var darkLines = Utils.contrast(background, Qt.rgba(0.1, 0.12, 0.16, 1))
    return style.iconSource("n/" + name + (lightLines >= darkLines ? "_dark" : "_light"), false)
}
