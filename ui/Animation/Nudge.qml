import QtQuick

// Something wobbles a few times to catch the eye, and rests.
SequentialAnimation {
    id: nudge

    required property Item target

    running: true
    loops: 3
    Component.onDestruction: if (target) target.rotation = 0

    PauseAnimation { duration: 450 }
    NumberAnimation { target: nudge.target; property: "rotation"; to: -9; duration: 80 }
    NumberAnimation { target: nudge.target; property: "rotation"; to: 9; duration: 140 }
    NumberAnimation { target: nudge.target; property: "rotation"; to: 0; duration: 80 }
}
