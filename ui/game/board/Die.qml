import QtQuick
import Vendaro

// A seat's die, which tumbles while it rolls and lands with a bounce.
Item {
    id: die

    required property var view
    readonly property color colour: Theme.solid(Theme.tintOf(view.diceBtn, Theme.white))
    readonly property color pips: colour.hslLightness > 0.6 ? Theme.ink : Theme.white
    readonly property bool rolling: view.rollingDiceAnim.shown

    width: 88
    height: 88
    visible: view.shown
    scale: rolling ? 1.35 : 1

    Behavior on scale { NumberAnimation { duration: 220; easing.type: Easing.OutBack } }

    Pressable {
        id: face

        anchors.fill: parent
        anchors.margins: -14
        model: die.view.diceBtn

        // The face's pips are holes, through which this shows. It also gives the die its rim.
        Rectangle {
            anchors.centerIn: parent
            width: 69
            height: 71
            radius: 16
            scale: face.down ? 0.88 : 1
            color: die.pips

            Picture { anchors.centerIn: parent; width: 70; sprite: face.model.sprite; tint: die.colour }
        }
    }

    WhileShown {
        anchors.centerIn: parent
        widget: die.view.rollingDiceAnim

        Picture {
            width: 84
            sprite: "Sprites/dice_spin"
            tint: die.colour

            Picture { width: parent.width; sprite: "Sprites/dice_spin_pips"; tint: die.pips }
            NumberAnimation on rotation { from: 0; to: 360; duration: 280; loops: Animation.Infinite }
        }
    }
}
