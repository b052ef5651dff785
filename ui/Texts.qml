pragma Singleton
import QtQuick

// The captions that belong to the layout, in the chosen language: Texts.of("done_lbl").
QtObject {
    property var shell: null

    function of(key) {
        return shell ? shell.text(shell.language, key) : ""
    }

    // A line runs the way of its first letter, which is wrong for Arabic after a player's Latin name.
    function inReadingOrder(line) {
        return /^[^:]+: ?[\u0600-\u06ff]/.test(line) ? "\u200f" + line : line
    }
}
