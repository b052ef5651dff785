import QtQuick
import Vendaro

// A large amount under its caption.
Rectangle {
    id: box

    property string caption
    property string amount
    property color ink: Theme.ink

    height: 84
    radius: Theme.radius
    color: Theme.cardInset

    Caption { x: 8; y: 4; width: box.width - 16; height: 30; words: box.caption; size: Math.max(Theme.textSmall, Theme.textSmallest); ink: Theme.inkSoft }
    Caption { x: 8; y: 29; width: box.width - 16; height: 52; words: box.amount; size: Theme.textTitle; ink: box.ink }
}
