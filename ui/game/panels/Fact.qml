import QtQuick
import Vendaro

// A caption on the left and a Label on the right. It is shown as long as the label is.
Item {
    id: fact

    property string caption
    required property var value
    property int size: Theme.textBody

    height: size * 1.55
    visible: value.shown

    Caption {
        width: parent.width - amount.width - 12
        height: parent.height
        text: fact.caption
        size: fact.size - 2
        ink: Theme.inkSoft
        horizontalAlignment: Text.AlignLeft
    }

    Caption {
        id: amount

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        model: fact.value
        size: fact.size + 2
        ink: Theme.ink
    }
}
