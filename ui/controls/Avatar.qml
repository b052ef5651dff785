import QtQuick
import Vendaro

// A player's picture in a ring. `picture` is the Image to mirror.
Rectangle {
    property alias picture: portrait.model
    property alias sprite: portrait.sprite
    property real ringWidth: Math.max(2, width / 24)

    width: 72
    height: width
    radius: width / 2
    color: Theme.white

    Picture {
        id: portrait

        anchors.centerIn: parent
        width: parent.width - 2 * parent.ringWidth
        radius: width / 2
    }
}
