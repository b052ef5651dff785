import QtQuick
import Vendaro

// The banker's words, beside the pawn of the seat on turn.
Rectangle {
    id: line

    required property var board
    readonly property int onTurn: board.seats.items.findIndex(seat => seat.onTurn)

    width: Math.min(396, words.implicitWidth + 104)
    height: 60
    radius: height / 2
    color: Theme.veil

    Picture {
        x: 16
        y: 7
        width: 46
        sprite: line.onTurn < 0 ? "" : line.board.tokens.items[line.onTurn].sprite
    }

    Caption { x: 68; width: parent.width - 96; height: parent.height; model: line.board.lblBankerMessage }

    // Only to be measured: the caption that is seen shrinks to fit.
    Caption { id: words; visible: false; text: line.board.lblBankerMessage.text }
}
