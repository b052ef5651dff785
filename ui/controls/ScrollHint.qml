import QtQuick
import Vendaro

// A thin bar at the right of a list, which shows that it scrolls and where it stands.
Rectangle {
    required property Flickable list

    parent: list
    x: list.width - width
    y: list.visibleArea.yPosition * list.height
    width: 6
    height: Math.max(24, list.visibleArea.heightRatio * list.height)
    radius: 3
    visible: list.visibleArea.heightRatio < 1
    color: Theme.locked
}
