import QtQuick
import Vendaro

// A puff of smoke or dust that drifts from the parent's origin, grows and fades, a few times over.
Picture {
    id: puff

    property real dx: 0
    property real dy: 0
    property int delay: 0
    property int lifetime: 1400
    property real age

    x: dx * age - width / 2
    y: dy * age - height / 2
    width: 64
    sprite: "Sprites/smoke"
    scale: 0.3 + 0.8 * age
    opacity: Math.min(age * 6, 1 - age)

    SequentialAnimation on age {
        PauseAnimation { duration: puff.delay }
        NumberAnimation { from: 0; to: 1; duration: puff.lifetime; loops: 3 }
    }
}
