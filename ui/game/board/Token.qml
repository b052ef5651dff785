import QtQuick
import Vendaro

// A seat's pawn. It hops from square to square as its position crosses the grid.
Picture {
    id: token

    required property var view
    readonly property real cell: 100
    readonly property real across: Math.abs(Math.sin((view.position.x - 60) / cell * Math.PI))
    readonly property real along: Math.abs(Math.sin((view.position.y - 224) / cell * Math.PI))
    readonly property bool sharesSquare: view.scale < 0.9
    readonly property real hop: sharesSquare ? 0 : 22 * Math.max(across, along)

    model: view
    x: view.position.x - width / 2
    y: view.position.y - height / 2 - 4 - hop
    width: 76
    scale: view.scale
    opacity: view.veiled ? 0 : 1

    // Sets the pawn off from the picture under it.
    Rectangle {
        z: -1
        anchors.centerIn: parent
        width: parent.width * 0.94
        height: width
        radius: width / 2
        color: Theme.veil
    }

    Behavior on opacity { NumberAnimation { duration: Theme.gentle } }
    Behavior on scale { NumberAnimation { duration: Theme.gentle } }
}
