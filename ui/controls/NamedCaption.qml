import QtQuick
import Vendaro

// A line that starts or ends with a player's name, mirroring a Label that names the player. Where
// it does not fit, the name alone ends in one ellipsis, and the rest of the words stay whole. A name
// of twelve characters or fewer is kept whole, and a longer one at least its first letters: for
// them the line shrinks, down to the smallest readable size, and past that takes a second line.
// The name is isolated, so that its ellipsis stays at its end beside words of either direction.
Caption {
    id: caption

    // The words as the label has them, the name among them. Like the words of any caption, these
    // are script values and not strings, as they are read over and over.
    readonly property var said: model ? model.text : ""
    readonly property var name: model ? model.name : ""
    readonly property bool leads: name !== "" && said.startsWith(name)
    readonly property bool ends: name !== "" && !leads && said.endsWith(name)
    readonly property bool naming: leads || ends
    readonly property var rest: leads ? said.slice(name.length)
                              : ends ? said.slice(0, said.length - name.length) : said
    readonly property bool nameStaysWhole: Texts.characters(name) <= 12
    readonly property var shownName: "\u2068" + shortName.elidedText + "\u2069"

    // What must fit beside each other: the rest of the words and the name, or its first letters.
    readonly property real namingWidth: restAtFull.advanceWidth + nameStart.advanceWidth
    readonly property int namingSize: Math.max(floorSize, Math.min(size, Math.floor(
                                          size * (width - 4) / Math.max(1, namingWidth))))
    readonly property bool namingWraps: naming && namingWidth * namingSize / size > width - 4
                                        && height >= 2.6 * floorSize

    text: naming ? Texts.inReadingOrder(leads ? shownName + rest : rest + shownName) : laid.text
    font.pixelSize: naming ? namingSize : laid.size
    wrapMode: naming && namingWraps ? Text.WordWrap : Text.NoWrap
    maximumLineCount: 2
    elide: Text.ElideRight

    // Each part is measured only in the family of the line, which may follow it.
    TextMetrics {
        id: restAtFull

        // The family of the new words, found as the caption finds its own: the caption's font,
        // whose size follows from this, cannot be a source.
        font.family: caption.model && caption.model.script !== ""
                     ? Theme.familyOfScript(caption.model.script) : Theme.fontFor(caption.said)
        font.bold: true
        font.pixelSize: caption.size
        text: caption.rest
    }
    TextMetrics {
        id: nameStart

        // In the family of its own letters, which may not yet be the line's.
        font.family: Theme.fontFor(caption.name)
        font.bold: true
        font.pixelSize: caption.size
        text: caption.nameStaysWhole || caption.name.length <= 3 ? caption.name
                                                                  : caption.name.slice(0, 3) + "\u2026"
    }
    TextMetrics { id: restWidth; font: caption.font; text: font.family === caption.font.family ? caption.rest : "" }
    TextMetrics {
        id: shortName

        font: caption.font
        text: caption.naming && font.family === caption.font.family ? caption.name : ""
        elide: Text.ElideRight
        // A little to spare, as the parts of a line measured apart come to a hair less than whole.
        // On two lines, a long name keeps half the first, and a short one all of it.
        elideWidth: caption.namingWraps ? (caption.nameStaysWhole ? caption.width - 4
                                                                  : caption.width / 2)
                                        : Math.max(0, caption.width - Math.ceil(restWidth.advanceWidth) - 4)
    }
}
