import QtQuick
import Vendaro

// The coins of one source on their way to the counter.
Repeater {
    required property var coins

    model: coins.items

    Picture {
        required property var modelData

        model: modelData
        sprite: "Sprites/coin"
        width: 60
        x: modelData.position.x - width / 2
        y: modelData.position.y - height / 2
        z: 1
        scale: modelData.scale
    }
}
