import QtQuick
import Vendaro

// The 26 squares, and above them all that moves over them: markers, tokens, builders and hands.
Item {
    id: ring

    required property var board

    Repeater {
        model: ring.board.squares.items

        SquareTile {
            required property var modelData
            view: modelData
        }
    }

    Repeater {
        model: ring.board.tokens.items

        Token {
            required property var modelData
            view: modelData
        }
    }

    Repeater {
        model: ring.board.squares.items

        SquareExtras {
            required property var modelData
            view: modelData
        }
    }
}
