pragma Singleton
import QtQuick

// The captions that belong to the layout, in the chosen language: Texts.of("done_lbl").
QtObject {
    property var shell: null

    function of(key) {
        return shell ? shell.text(shell.language, key) : ""
    }
}
