import QtQuick
import Vendaro

// The banker's words, beside the pawn of the seat on turn. A line that starts with a player's name
// keeps the rest of its words whole and ends the name in an ellipsis where it does not fit, but never
// loses the name's first letters.
Rectangle {
    id: line

    required property var board
    readonly property int onTurn: board.seats.items.findIndex(seat => seat.onTurn)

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

    NamedCaption {
        x: 68
        width: parent.width - 96
        height: parent.height
        model: line.board.lblBankerMessage
        color: Theme.white
    }

    // Only to be measured: the caption that is seen shrinks to fit.
    Caption { id: measured; visible: false; model: line.board.lblBankerMessage }
}
