import QtQuick
import Vendaro

// An amount just received, which floats up from the item's position.
WhileShown {
    id: floating

    required property var view

    widget: view

    Item {
        Rectangle {
            x: -width / 2
            width: amount.width + 36
            height: 52
            radius: height / 2
            color: Theme.green
            border.width: 3
            border.color: Theme.white

            NumberAnimation on scale { from: 0.4; to: 1; duration: 240; easing.type: Easing.OutBack }
            Caption { id: amount; anchors.centerIn: parent; words: "+" + floating.view.text; size: Theme.textLarge }
            Animated { widget: floating.view }
        }
    }
}
