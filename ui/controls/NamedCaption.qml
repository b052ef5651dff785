import QtQuick
import Vendaro

// A line that starts or ends with a player's name, mirroring a Label that names the player. Where
// it does not fit, the name alone ends in one ellipsis, and the rest of the words stay whole at the
// box's own size. The name is isolated, so that its ellipsis stays at its end beside words of
// either direction.
Caption {
    id: caption

    readonly property string words: model ? model.text : ""
    readonly property string name: model ? model.name : ""
    readonly property bool leads: name !== "" && words.startsWith(name)
    readonly property bool ends: name !== "" && !leads && words.endsWith(name)
    readonly property bool naming: leads || ends
    readonly property string rest: leads ? words.slice(name.length)
                                 : ends ? words.slice(0, words.length - name.length) : words
    readonly property string shownName: "\u2068" + shortName.elidedText + "\u2069"

    text: Texts.inReadingOrder(leads ? shownName + rest : ends ? rest + shownName : words)
    fontSizeMode: naming ? Text.FixedSize : Text.Fit
    wrapMode: !naming && wantsTwoLines && height >= 2.6 * Theme.textSmallest ? twoLineWrap
                                                                             : Text.NoWrap
    elide: Text.ElideRight

    // Each part is measured only in the family of the line, which may follow it.
    TextMetrics { id: restWidth; font: caption.font; text: font.family === caption.font.family ? caption.rest : "" }
    TextMetrics {
        id: shortName

        font: caption.font
        text: caption.naming && font.family === caption.font.family ? caption.name : ""
        elide: Text.ElideRight
        // A little to spare, as the parts of a line measured apart come to a hair less than whole.
        elideWidth: Math.max(0, caption.width - Math.ceil(restWidth.advanceWidth) - 4)
    }
}
