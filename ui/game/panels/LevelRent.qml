import QtQuick
import Vendaro

// What a city earns at one level of building.
Rectangle {
    id: box

    required property int level
    required property var rent
    property bool compact: false

    height: compact ? 62 : 82
    radius: 14

    LevelIcon { anchors.horizontalCenter: parent.horizontalCenter; y: 5; level: box.level; size: box.compact ? 26 : 36 }

    Caption {
        anchors.bottom: parent.bottom
        width: parent.width
        height: parent.height / 2
        model: box.rent
        size: Math.max(Theme.textSmallest, box.compact ? 21 : 23)
        ink: Theme.ink
    }
}
