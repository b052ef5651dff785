import QtQuick
import Vendaro

// A caption on the left and a Label on the right. It is shown as long as the label is.
Item {
    id: fact

    property string caption
    required property var value
    property string icon
    property int size: Theme.textBody

    height: size * 1.55
    visible: value.shown

    Caption {
        width: amount.x - 12
        height: parent.height
        words: fact.caption
        size: Math.max(Theme.textSmallest, fact.size - 2)
        ink: Theme.inkSoft
        horizontalAlignment: Text.AlignLeft
    }

    Caption {
        id: amount

        anchors.right: symbol.left
        anchors.rightMargin: fact.icon ? 8 : 0
        anchors.verticalCenter: parent.verticalCenter
        model: fact.value
        size: fact.size + 2
        ink: Theme.ink
    }

    Picture {
        id: symbol

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: fact.icon ? fact.size + 4 : 0
        sprite: fact.icon
    }
}
