import QtQuick
import Vendaro

// What is left of an online turn, as a ring of ticks. It repaints only when a tick goes out.
Item {
    id: ring

    required property var view
    readonly property int ticks: 40
    readonly property int lit: Math.ceil(view.fill * ticks)

    Repeater {
        model: ring.ticks

        Rectangle {
            id: tick

            required property int index

            x: -width / 2
            y: -41
            width: 7
            height: 8
            antialiasing: true
            color: index < ring.lit ? ring.view.tint : Theme.boardFrame
            transform: Rotation { origin.x: tick.width / 2; origin.y: 41; angle: 360 * tick.index / ring.ticks }
        }
    }
}
