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

    // A caption's text in lines that fit `width`, and the size it takes: the largest from `largest`
    // down to `smallest` on one line, and failing that on two, up to `lines`. Lines break only
    // between words, or with a hyphen inside a word too long for one, where the language of the
    // captions parts it; see WordWrap.
    // A height above nothing bounds the lines too, at `lineHeight` each.
    function fit(text, family, bold, largest, smallest, width, lines, height, lineHeight) {
        return shell ? shell.words.fit(text, shell.language, family, bold, largest, smallest,
                                       width, lines, height, lineHeight)
                     : { text: text, size: largest, lines: 1, fits: true }
    }
}
