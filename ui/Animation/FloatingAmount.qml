import QtQuick

// An amount rises and fades.
ParallelAnimation {
    id: rise

    required property Item target

    running: true

    NumberAnimation { target: rise.target; property: "y"; to: -36; duration: 900; easing.type: Easing.OutQuad }
    NumberAnimation { target: rise.target; property: "opacity"; to: 0; duration: 900; easing.type: Easing.InCubic }
}
