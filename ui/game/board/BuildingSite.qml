import QtQuick
import Vendaro

// A builder hammering in a cloud of dust, around the item's origin.
Item {
    id: site

    property bool dusty: true

    Repeater {
        model: site.dusty ? 7 : 0

        Puff {
            required property int index
            dx: 52 * Math.cos(index * 2 * Math.PI / 7)
            dy: 44 * Math.sin(index * 2 * Math.PI / 7)
            delay: index * 90
            lifetime: 700
        }
    }

    Picture {
        x: -width / 2
        y: -height / 2
        width: 84
        sprite: "Sprites/builder"
        transformOrigin: Item.Bottom

        SequentialAnimation on rotation {
            loops: Animation.Infinite
            NumberAnimation { to: -10; duration: 200; easing.type: Easing.OutQuad }
            NumberAnimation { to: 12; duration: 110; easing.type: Easing.InQuad }
        }
    }
}
