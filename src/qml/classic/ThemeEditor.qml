import QtQuick 2.15
import "../shared/themeeditor"

// The classic style's editor, with a preview of the states and controls the main window does
// not show at once.
ThemeEditorWindow {
    previewComponent: Component {
        ThemePreview {}
    }
}
