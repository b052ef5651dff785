import QtQuick
import Vendaro

// On the corner of a button: the coins that pressing it brings.
Rectangle {
    id: mark

    required property var view

    anchors.right: parent.right
    anchors.rightMargin: 10
    y: -14
    width: 124
    height: 42
    radius: height / 2
    visible: view.shown
    color: Theme.ink

    Picture { x: 6; y: 5; width: 32; sprite: "Sprites/coin" }
    Caption { x: 40; width: parent.width - 50; height: parent.height; words: mark.view.text; size: 22; ink: Theme.gold }
}
