import QtQuick
import Vendaro

// The banker tells what another player has done.
Rectangle {
    id: bubble

    required property var view

    width: 440
    height: 92
    radius: Theme.radius
    color: Theme.card

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.bottom
        width: 22
        height: 22
        rotation: 45
        color: Theme.card
    }

    Caption {
        anchors.fill: parent
        anchors.margins: 10
        model: bubble.view.onlineBankerMessage
        size: 23
        ink: Theme.ink
        wrapMode: Text.WordWrap
    }
}
