import QtQuick
import Vendaro

// The banker's words, beside the pawn of the seat on turn. A line that starts with that seat's name
// keeps the rest of its words whole and ends the name in an ellipsis where it does not fit, but never
// loses the name's first letters.
Rectangle {
    id: line

    required property var board
    readonly property int onTurn: board.seats.items.findIndex(seat => seat.onTurn)
    readonly property string words: board.lblBankerMessage.text
    readonly property string name: onTurn < 0 ? "" : board.seats.items[onTurn].name.text
    readonly property bool naming: name !== "" && words.startsWith(name)

    width: Math.min(396, measured.implicitWidth + 104)
    height: 60
    radius: height / 2
    color: Theme.veil

    Picture {
        x: 16
        y: 7
        width: 46
        sprite: line.onTurn < 0 ? "" : line.board.tokens.items[line.onTurn].sprite
    }

    Caption {
        id: caption

        x: 68
        width: parent.width - 96
        height: parent.height
        visible: line.board.lblBankerMessage.shown
        // The name is isolated, so that its ellipsis stays at its end beside words of either way.
        text: Texts.inReadingOrder(line.naming ? "\u2068" + shortName.elidedText + "\u2069" + rest.text : line.words)
        // Beside a name, the rest of the line shrinks down to the smallest readable size so that
        // the name keeps at least its first letters, and past that it takes a second line.
        size: line.naming ? line.namingSize : Theme.textBody
        fontSizeMode: line.naming ? Text.FixedSize : Text.Fit
        wrapMode: line.naming && line.namingWraps ? Text.WordWrap : Text.NoWrap
        maximumLineCount: 2
        lineHeight: 0.9
        elide: Text.ElideRight
    }

    // The rest of the line, and the start of the name that must stay, at the full size.
    TextMetrics { id: restAtFull; font.family: Theme.fontFor(line.words); font.bold: true; font.pixelSize: Theme.textBody; text: rest.text }
    TextMetrics {
        id: nameStartAtFull

        font: restAtFull.font
        text: line.name.length > 3 ? line.name.slice(0, 3) + "\u2026" : line.name
    }
    readonly property real namingWidth: restAtFull.advanceWidth + nameStartAtFull.advanceWidth
    readonly property int namingSize: Math.max(Theme.textSmallest, Math.min(Theme.textBody,
                                               Math.floor(Theme.textBody * (caption.width - 4) / Math.max(1, namingWidth))))
    readonly property bool namingWraps: namingWidth * namingSize / Theme.textBody > caption.width - 4

    TextMetrics { id: rest; font: caption.font; text: line.words.slice(line.name.length) }
    TextMetrics {
        id: shortName

        font: caption.font
        text: line.name
        elide: Text.ElideRight
        // A little to spare, as the parts of a line measured apart come to a hair less than whole.
        // On two lines, the name keeps half the first.
        elideWidth: line.namingWraps ? caption.width / 2
                                     : Math.max(0, caption.width - Math.ceil(rest.advanceWidth) - 4)
    }

    // Only to be measured: the caption that is seen shrinks to fit.
    Caption { id: measured; visible: false; text: line.words }
}
