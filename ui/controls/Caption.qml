import QtQuick
import Vendaro

// Plain text that shrinks to fit its box. It mirrors a Label if it is given one, or shows `words`.
// It never shrinks below the smallest readable size: past that it takes more lines where its box
// has room for them (set wrapMode, or give it a box high enough for two), breaking between words,
// or with a hyphen inside a word too long for a line. What does not fit even so sets its letters a
// little closer, past that draws them narrower on lines that may not wrap, and past that ends in
// an ellipsis, which only a caption that `shortens` may show.
Text {
    id: caption

    property var model: null
    // The words, and below their family, are held as script values and not as strings: a string
    // property hands each reader a new script string, and it is strings piling up that set the
    // script collector off, on whatever press comes next.
    property var words: model ? Texts.inReadingOrder(model.text) : ""
    property color ink: Theme.white
    property int size: Theme.textBody
    // Whether the text may end in an ellipsis where it cannot fit: only a player's name may, and a
    // long name of a country beside its flag.
    property bool shortens: false
    // Whether it may shrink from its size to fit: past that, or where it may not, it takes more
    // lines.
    property bool shrinks: true
    // Whether its lines must fit its height: not where the box grows with them.
    property bool keepsHeight: true
    // The smallest size it takes: the smallest readable one, or its own where that is smaller.
    readonly property int floorSize: Math.min(size, Theme.textSmallest)
    // How many lines it may take: as many as its box holds where it wraps, otherwise one, or two
    // in a box high enough for them.
    property int maximumLines: Math.min(maximumLineCount, wrapMode === Text.NoWrap
                                        ? (height >= 2.6 * floorSize ? 2 : 1)
                                        : Math.max(1, Math.floor(height / (1.4 * lineHeight
                                                                                           * floorSize))))
    // The family and weight of its letters. They are set here and not read from `font`, whose
    // size follows from them. A label tells the script of a new text before the text itself, so
    // that the family is ready for its letters; a text that were laid out even once in a family
    // without them would be shaped by fallback. Back to a script without a family of its own, the
    // family follows the text, for the family of the other letters draws these too.
    property var family: model && model.script !== "" ? Theme.familyOfScript(model.script)
                                                      : Theme.fontFor(words)
    property bool bold: true
    // Whether bold letters may give way to regular ones where, even on the lines that it may take,
    // the text cannot fit in bold at its smallest size: a single word too short to part with a
    // hyphen, for one.
    property bool lightens: false
    // How many lines it takes in bold before it tries fewer in regular letters, which may
    // lighten where that saves a line: all that it may take, unless a box says otherwise.
    property int boldLines: maximumLines
    // The lines and the size that the words take, set in C++ where a break may fall. They are
    // laid out again whenever what they depend on changes: not in a binding, for a caption
    // without a width of its own takes the width of its text; and only once the change has
    // reached every binding, so that no text is laid out in the family of the one before. The
    // family drawn is the one that the lines were laid out in.
    property var laid: ({ text: words, size: size, lines: 1, fits: true, family: family, bold: bold })
    // What `laid` was laid out for: its inputs, then its room, box and whether it was whole.
    property var laidFor: []
    // The language of the captions, which decides where a word may part.
    readonly property int language: Texts.shell ? Texts.shell.language : 0
    readonly property var layoutInputs: [words, family, bold, lightens, boldLines, size, floorSize,
                                         shrinks, maximumLines, keepsHeight, lineHeight, language,
                                         Texts.shell]

    readonly property bool wantsTwoLines: laid.lines > 1
    // How much narrower than their own width its letters are drawn, where nothing else lets them
    // fit: the lines are laid out in a box as much wider, on either side of the caption's own, and
    // the whole drawn narrower about its middle. The box is that of the width that they were laid
    // out in, so that it never changes the width that the next layout fits.
    // Only a caption that may not end in an ellipsis, and that keeps to the lines it is given,
    // condenses: running text that wraps breaks such a word where the line ends, as it did, and is
    // often as wide as its text, which the box of condensed letters would narrow.
    readonly property bool condenses: !shortens && wrapMode === Text.NoWrap
    readonly property real squeeze: laid.squeeze || 1
    readonly property real widening: squeeze < 1 ? laid.room * (1 / squeeze - 1) / 2 + 0.5 : 0
    readonly property int twoLineWrap: Text.WrapAtWordBoundaryOrAnywhere

    // A caption as wide as its one line of text has the width of its text, and takes it whole.
    // A new family comes in while no text is shown, so that neither the old text is drawn in the
    // new family nor the new text in the old one. Lines that are asked for again with nothing
    // changed are kept as they are, for a caption often hears of the same box twice as it is
    // built.
    function layOut() {
        const room = width - leftPadding - rightPadding - 2 * widening
        const box = keepsHeight ? height - topPadding - bottomPadding : 0
        const whole = width === implicitWidth && laid.lines === 1 && squeeze === 1
        const request = layoutInputs.concat(room, box, whole)
        if (isLaidOutFor(request))
            return
        laidFor = request
        let next = whole ? { text: words, size: size, lines: 1, fits: true }
                         : fitWords(bold, maximumLines, room, box)
        next.bold = bold
        if (bold && lightens && (!next.fits || next.lines > boldLines)) {
            // Regular letters on as few lines as bold would take, then on as many as it may.
            let light = fitWords(false, Math.min(boldLines, maximumLines), room, box)
            if (!light.fits && !next.fits)
                light = fitWords(false, maximumLines, room, box)
            // Closer regular letters rather than a line more than bold may take.
            const condensed = light.squeezed && !next.closer && condenses
            if (light.fits || ((!next.fits || next.lines > boldLines) && light.closer)
                    || (!next.fits && condensed)) {
                next = light
                next.bold = false
            }
        }
        // What fits in no way, a word that its language does not part say, sets its letters closer
        // where that lets it fit, and failing that condenses them where it may.
        const weight = next.bold
        if (!next.fits && next.closer)
            next = next.closer
        else if (!next.fits && next.squeezed && condenses)
            next = next.squeezed
        next.bold = weight
        next.room = room
        next.family = family
        if (next.family !== laid.family && laid.text !== "") {
            laid = { text: "", size: laid.size, lines: 1, fits: true, family: laid.family,
                     bold: laid.bold }
            laid = { text: "", size: laid.size, lines: 1, fits: true, family: next.family,
                     bold: laid.bold }
        }
        laid = next
    }

    // The helpers of layOut are functions of their own, as one inside it that read its variables
    // would make new objects at each of its calls.
    function isLaidOutFor(request) {
        for (let at = 0; at < request.length; ++at) {
            if (request[at] !== laidFor[at])
                return false
        }
        return true
    }
    function fitWords(weight, lines, room, box) {
        return Texts.fit(words, family, weight, size, shrinks ? floorSize : size, room, lines, box,
                         lineHeight)
    }

    onLayoutInputsChanged: relayout.restart()
    onWidthChanged: relayout.restart()
    onHeightChanged: if (keepsHeight) relayout.restart()
    Component.onCompleted: layOut()

    visible: !model || model.shown
    font.family: laid.family
    text: laid.text
    textFormat: Text.PlainText
    color: Theme.tintOf(model, ink)
    font.pixelSize: laid.size
    font.bold: laid.bold
    font.letterSpacing: laid.spacing || 0
    leftPadding: padding - widening
    rightPadding: padding - widening
    // Narrower about its middle where it is condensed, and elsewhere with no transform at all.
    transform: squeeze < 1 ? [narrower] : []
    elide: Text.ElideRight
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter

    Scale {
        id: narrower

        origin.x: caption.width / 2
        xScale: caption.squeeze
    }

    // Several changes in one pass, a new text and its family say, are laid out once, after them all.
    Timer {
        id: relayout

        interval: 0
        onTriggered: caption.layOut()
    }
}
