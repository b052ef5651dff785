import QtQuick
import Vendaro

// Shares the parent's width equally among its buttons: give each `width: parent.share`.
Row {
    readonly property int shown: Math.max(1, visibleChildren.length)
    readonly property real share: (width - spacing * (shown - 1)) / shown

    width: parent.width
    spacing: 12
}
