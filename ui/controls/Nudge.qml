import QtQuick

// A transform that bobs its item a few times to draw the eye, and then rests.
Translate {
    id: nudge

    property real dx: 0
    property real dy: 0
    property real phase

    x: dx * phase
    y: dy * phase

    SequentialAnimation on phase {
        loops: 3

        NumberAnimation { to: 1; duration: 320; easing.type: Easing.InOutSine }
        NumberAnimation { to: 0; duration: 320; easing.type: Easing.InOutSine }
    }
}
