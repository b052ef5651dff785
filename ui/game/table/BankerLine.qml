import QtQuick
import Vendaro

// The banker's words, beside the pawn of the seat on turn. A line that starts with that seat's name
// keeps the rest of its words whole and ends the name in an ellipsis where it does not fit.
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
        fontSizeMode: line.naming ? Text.FixedSize : Text.Fit
        elide: Text.ElideRight
    }

    TextMetrics { id: rest; font: caption.font; text: line.words.slice(line.name.length) }
    TextMetrics {
        id: shortName

        font: caption.font
        text: line.name
        elide: Text.ElideRight
        // A little to spare, as the parts of a line measured apart come to a hair less than whole.
        elideWidth: Math.max(0, caption.width - Math.ceil(rest.advanceWidth) - 4)
    }

    // Only to be measured: the caption that is seen shrinks to fit.
    Caption { id: measured; visible: false; text: line.words }
}
