import QtQuick
import Vendaro

// The three bank notes of a payment.
Item {
    id: flight

    required property var view

    visible: view.shown

    Repeater {
        model: flight.view.notes.items

        Picture {
            required property var modelData
            required property int index

            model: modelData
            x: model.position.x - width / 2
            y: model.position.y - height / 2
            width: 100
            height: 56
            rotation: 14 * index - 14
            sprite: "Sprites/note"
        }
    }
}
