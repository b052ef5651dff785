import QtQuick
import Vendaro

// One line of a conversation: the other player's on the left, one's own on the right.
Item {
    id: item

    required property var view

    height: balloon.height

    LayoutMirroring.enabled: view.isOwn
    LayoutMirroring.childrenInherit: true

    Avatar { id: avatar; anchors.left: parent.left; width: 56; picture: item.view.picture }

    Rectangle {
        id: balloon

        anchors.left: avatar.right
        anchors.leftMargin: 10
        width: words.width + 32
        height: words.height + 16
        radius: Theme.radius
        color: item.view.isOwn ? Theme.blue : Theme.cardInset

        Column {
            id: words

            anchors.centerIn: parent

            NameText { width: Math.min(implicitWidth, item.width - 170); model: item.view.name; size: Theme.textSmallest; ink: item.view.isOwn ? Theme.white : Theme.inkSoft }
            Paragraph {
                width: Math.min(implicitWidth, item.width - 170)
                model: item.view.line
                ink: Theme.textOn(balloon.color)
                horizontalAlignment: undefined
            }
        }
    }
}
