import QtQuick

// A label pulses while it counts.
SequentialAnimation {
    id: pulse

    required property Item target

    running: true
    loops: Animation.Infinite
    Component.onDestruction: if (target) target.scale = 1

    NumberAnimation { target: pulse.target; property: "scale"; to: 1.15; duration: 140 }
    NumberAnimation { target: pulse.target; property: "scale"; to: 1; duration: 140 }
}
