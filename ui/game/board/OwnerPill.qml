import QtQuick
import Vendaro

// An owner marker: the rent on the owner's colour.
Rectangle {
    id: pill

    required property var view

    x: view.position.x - width / 2
    y: view.position.y - height / 2
    width: 84
    height: 23
    radius: height / 2
    color: Theme.solid(view.tint)
    border.width: 1.5
    border.color: Theme.white

    Animated { widget: pill.view }

    Caption {
        anchors.centerIn: parent
        model: pill.view.rent
        size: 17
        ink: Theme.textOn(pill.color)

        Animated { widget: pill.view.rent }
    }
}
