import QtQuick
import Vendaro

// A rounded track that is filled from the left.
Rectangle {
    property real fraction: 0
    property color fillColor: Theme.gold

    implicitHeight: 16
    radius: height / 2
    color: Theme.shade

    Rectangle {
        visible: parent.fraction > 0
        width: Math.max(height, parent.width * parent.fraction)
        height: parent.height
        radius: parent.radius
        color: parent.fillColor
    }
}
