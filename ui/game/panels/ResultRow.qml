import QtQuick
import Vendaro

// One seat in the final standings.
Rectangle {
    id: row

    required property var view

    height: 92
    radius: Theme.radius
    color: Theme.cardInset
    visible: view.shown

    Avatar { id: avatar; x: 12; anchors.verticalCenter: parent.verticalCenter; width: row.height - 20; picture: row.view.picture }

    Column {
        anchors.left: avatar.right
        anchors.leftMargin: Theme.gap
        anchors.right: money.left
        anchors.verticalCenter: parent.verticalCenter

        NameText { width: parent.width; height: 40; model: row.view.name; size: 28; ink: Theme.ink; horizontalAlignment: Text.AlignLeft }
        Caption { model: row.view.result; size: Theme.textSmallest; ink: Theme.inkSoft }
    }

    Caption {
        id: money

        anchors.right: parent.right
        anchors.rightMargin: 20
        anchors.verticalCenter: parent.verticalCenter
        model: row.view.money
        size: Theme.textLarge
        ink: Theme.ink
    }
}
