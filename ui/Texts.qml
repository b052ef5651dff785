pragma Singleton
import QtQuick

// The captions that belong to the layout, in the chosen language: Texts.of("done_lbl").
QtObject {
    property var shell: null

    function of(key) {
        return shell ? shell.text(shell.language, key) : ""
    }

    // How many characters a reader counts in the text.
    function characters(text) {
        return shell ? shell.characters(text) : text.length
    }

    // A line runs the way of its first letter, which is wrong for Arabic after a player's Latin name
    // or a number. So in a language that reads from the right, a sentence that has its letters
    // starts with a right-to-left mark; a line without them, such as a name alone or a fixed
    // English message, keeps its way. Elsewhere a chat line of Arabic after a name does, and so does
    // a line whose letters are mostly Arabic, as a chat message in Arabic that a Latin word begins.
    // Most lines have no such letter, and are passed over at once, without a list of their letters.
    readonly property var rightToLeftLetter: /[\u0590-\u08ff\ufb1d-\ufdff\ufe70-\ufefc]/
    readonly property var rightToLeftLetters: /[\u0590-\u08ff\ufb1d-\ufdff\ufe70-\ufefc]/g
    readonly property var leftToRightLetters: /[A-Za-z\u00c0-\u024f\u0370-\u052f\u0900-\u0dff]/g
    readonly property var arabicAfterName: /^[^:]+: ?[\u0600-\u06ff]/
    // Captions call this whenever their words change, so it holds no function of its own: one that
    // read its variables would make a new object at every call.
    function inReadingOrder(line) {
        if (line.startsWith("\u200f") || !rightToLeftLetter.test(line))
            return line
        const fromTheRight = (shell && shell.readsRightToLeft) || arabicAfterName.test(line)
                             || count(rightToLeftLetters, line) > count(leftToRightLetters, line)
        return fromTheRight ? "\u200f" + line : line
    }
    function count(letters, line) {
        return (line.match(letters) || []).length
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
