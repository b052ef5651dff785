import QtQuick

// The bank rocks while notes pour in.
SequentialAnimation {
    id: shake

    required property Item target

    running: true
    loops: Animation.Infinite
    Component.onDestruction: if (target) target.rotation = 0

    NumberAnimation { target: shake.target; property: "rotation"; to: 3; duration: 70 }
    NumberAnimation { target: shake.target; property: "rotation"; to: -3; duration: 70 }
}
