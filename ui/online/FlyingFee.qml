import QtQuick
import Vendaro

// A coin that waits for `delay` milliseconds and then hops from one point to another.
Picture {
    id: coin

    property point from
    property point to
    property int delay
    property real progress

    x: from.x + (to.x - from.x) * progress - width / 2
    y: from.y + (to.y - from.y) * progress - height / 2 - 70 * Math.sin(Math.PI * progress)
    width: 40
    sprite: "Sprites/coin"
    visible: progress > 0 && progress < 1

    SequentialAnimation on progress {
        PauseAnimation { duration: coin.delay }
        NumberAnimation { to: 1; duration: 600; easing.type: Easing.InOutQuad }
    }
}
