import QtQuick
import Vendaro

// One, two or three houses, or the hotel for level 4.
Row {
    id: icon

    required property int level
    property real size: 34

    spacing: -size / 8

    Repeater {
        model: icon.level < 4 ? icon.level : 1

        Picture { width: icon.size; sprite: icon.level < 4 ? "Sprites/house" : "Sprites/hotel" }
    }
}
