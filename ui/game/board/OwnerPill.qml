import QtQuick
import Vendaro

// An owner marker: the owner's pawn beside the rent, on the owner's colour. A dark rim parts it
// from a square of the same colour, and the pawn names the owner where colours alone would not.
Rectangle {
    id: pill

    required property var view

    x: view.position.x - width / 2
    y: view.position.y - height / 2
    // As wide as a square allows, for the rent at the smallest readable size.
    width: 96
    height: 26
    radius: height / 2
    color: Theme.boardFrame

    Animated { widget: pill.view }

    Rectangle {
        id: face

        anchors.fill: parent
        anchors.margins: 2
        radius: height / 2
        color: Theme.solid(pill.view.tint)
        border.width: 2
        border.color: Theme.white
    }

    // The pawn stands at the pill's left end, inside the pill, so that it never reaches the frame nor
    // the foot of a name of three lines above it. It stands on a card, for the pill has its colour.
    Rectangle {
        x: 4
        y: 4
        width: 18
        height: 18
        radius: 9
        color: Theme.card
    }

    Picture {
        x: 1
        y: 0
        width: 24
        sprite: pill.view.sprite
    }

    Caption {
        x: 26
        width: parent.width - x - 4
        height: parent.height
        model: pill.view.rent
        size: Theme.textSmallest
        ink: Theme.textOn(face.color)

        Animated { widget: pill.view.rent }
    }
}
