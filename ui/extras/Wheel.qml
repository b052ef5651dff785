import QtQuick
import Vendaro

// The wheel's face, with its prizes clockwise from the top.
Picture {
    id: wheel

    required property var prizes

    sprite: "Sprites/wheel"

    Repeater {
        model: wheel.prizes

        Item {
            required property var modelData
            required property int index

            anchors.fill: parent
            rotation: index * 360 / wheel.prizes.length - 90

            Caption {
                x: parent.width * 0.64
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width * 0.27
                height: 56
                model: parent.modelData
            }
        }
    }
}
