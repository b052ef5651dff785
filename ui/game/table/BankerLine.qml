import QtQuick
import Vendaro

// The banker's words, beside the pawn of the seat on turn. A line that starts with a player's name
// keeps the rest of its words whole and ends the name in an ellipsis where it does not fit, but never
// loses the name's first letters.
Rectangle {
    id: line

    required property var board
    readonly property int onTurn: board.seats.items.findIndex(seat => seat.onTurn)
    readonly property int pawnSize: 46

    width: Math.min(396, measured.implicitWidth + 104)
    height: 60
    radius: height / 2
    color: Theme.veil

    Picture {
        x: 16
        y: 7
        width: line.pawnSize
        sprite: line.onTurn < 0 ? "" : line.board.tokens.items[line.onTurn].sprite
    }

    // Every seat's pawn is drawn once, on the picture reader's thread, while the board is built,
    // and kept: the line above then takes the next one at a turn's end without drawing it there.
    Repeater {
        model: line.board.tokens.items

        Picture {
            required property var modelData

            visible: false
            width: line.pawnSize
            sprite: modelData.sprite
        }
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
