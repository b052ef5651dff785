import QtQuick
import Vendaro

// What a square shows above its neighbours and the tokens.
Item {
    id: extras

    required property var view
    // The rotation that turns "down" away from the table.
    required property real outwards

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
        x: extras.view.centre.x
        y: extras.view.centre.y
        widget: extras.view.hand

        Item {
            Rectangle {
                anchors.centerIn: parent
                width: 102
                height: 102
                radius: 11
                color: "transparent"
                border.width: 4
                border.color: Theme.gold
            }
            Pointer { sprite: "Sprites/hand"; distance: 64; rotation: extras.outwards }
        }
    }
}
