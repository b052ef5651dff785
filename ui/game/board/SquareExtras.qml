import QtQuick
import Vendaro

// What a square shows above its neighbours and the tokens.
Item {
    id: extras

    required property var view

    WhileShown {
        widget: extras.view.marker
        OwnerPill { view: extras.view.marker }
    }

    WhileShown {
        x: extras.view.centre.x
        y: extras.view.centre.y
        widget: extras.view.buildings.builder
        BuildingSite { dusty: extras.view.buildings.explosion.shown }
    }

    WhileShown {
        x: extras.view.centre.x - 18
        y: extras.view.centre.y - 30
        widget: extras.view.hand
        Picture { width: 52; sprite: "Sprites/hand"; transform: Nudge { dy: -12 } }
    }
}
