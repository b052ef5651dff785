import QtQuick

// An owner marker swells and sinks while its rent changes.
SequentialAnimation {
    id: swell

    required property Item target

    running: true
    loops: Animation.Infinite
    Component.onDestruction: if (target) target.scale = 1

    NumberAnimation { target: swell.target; property: "scale"; to: 1.45; duration: 280; easing.type: Easing.OutQuad }
    NumberAnimation { target: swell.target; property: "scale"; to: 1.15; duration: 280; easing.type: Easing.InQuad }
}
