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

    Item {
        Repeater {
            model: ring.board.tokens.items

            Token {
                required property var modelData
                required property int index

                view: modelData
                seat: ring.board.seats.items[index]
                gridOrigin: ring.board.squares.items[0].centre
            }
        }
    }

    Repeater {
        model: ring.board.squares.items

        SquareExtras {
            required property var modelData
            required property int index

            view: modelData
            // The ring runs along the bottom, up the left, along the top and down the right.
            outwards: index <= 6 ? 0 : index <= 13 ? 90 : index <= 19 ? 180 : 270
        }
    }
}
