import QtQuick
import Vendaro

// An arrow or a hand that points at the item's origin from above. Rotate it for the other sides.
Item {
    id: pointer

    required property string sprite
    required property real distance

    Picture {
        x: -width / 2
        y: -pointer.distance - height / 2
        width: 48
        sprite: pointer.sprite
        transform: Nudge { dy: -12 }
    }
}
