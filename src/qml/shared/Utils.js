.pragma library

// The text of a connection state for the pages.
function stateText(state, names) {
    return names[state] !== undefined ? names[state] : ""
}
