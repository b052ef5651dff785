import QtQuick
import Vendaro

// A seat's die, which tumbles while it rolls.
Item {
    id: die

    required property var view

    width: 88
    height: 88
    visible: view.shown

    Pressable {
        id: face

        anchors.fill: parent
        anchors.margins: -8
        model: die.view.diceBtn

        Picture {
            anchors.centerIn: parent
            width: 72
            scale: face.down ? 0.88 : 1
            sprite: face.model.sprite
            tint: Theme.tintOf(face.model, Theme.white)
        }
    }

    WhileShown {
        anchors.centerIn: parent
        widget: die.view.rollingDiceAnim

        Picture {
            width: 84
            sprite: "Sprites/dice_spin"
            tint: Theme.tintOf(face.model, Theme.white)

            NumberAnimation on rotation { from: 0; to: 360; duration: 280; loops: Animation.Infinite }
        }
    }
}
