import QtQuick
import Vendaro

// A seat's pawn, with its feet at the item's origin. It hops from square to square as its
// position crosses the grid.
Item {
    id: token

    required property var view
    required property var seat
    // The middle of any square, from which the grid is measured.
    required property point gridOrigin
    readonly property real cell: 100
    readonly property real across: Math.abs(Math.sin((view.position.x - gridOrigin.x) / cell * Math.PI))
    readonly property real along: Math.abs(Math.sin((view.position.y - gridOrigin.y) / cell * Math.PI))
    readonly property bool sharesSquare: view.scale < 0.9
    readonly property real hop: sharesSquare ? 0 : 26 * Math.max(across, along)

    x: view.position.x
    y: view.position.y + 21
    z: seat.onTurn ? 1 : 0
    visible: view.shown
    // In a crowd the pawns overlap a little, and so stay large enough to be found.
    scale: 0.4 + view.scale * 2 / 3
    opacity: view.veiled ? 0 : 1

    Behavior on opacity { NumberAnimation { duration: Theme.gentle } }
    Behavior on scale { NumberAnimation { duration: Theme.gentle } }

    Rectangle {
        x: -width / 2
        y: -height / 2
        width: 62 - token.hop
        height: width
        radius: width / 2
        color: Theme.veil
        transform: Scale { origin.y: 31 - token.hop / 2; yScale: 0.28 }
    }

    Picture { x: -width / 2; y: 8 - height - token.hop; width: 62; model: token.view }
}
