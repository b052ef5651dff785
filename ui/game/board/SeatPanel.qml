import QtQuick
import Vendaro

// A seat's picture, name, money and die. Seats on the right are mirrored.
Item {
    id: seat

    required property var view
    readonly property bool mirrored: view.centre.x > Theme.canvasWidth / 2

    width: 344
    height: 88
    x: view.centre.x - width / 2
    y: view.centre.y - height / 2

    LayoutMirroring.enabled: mirrored
    LayoutMirroring.childrenInherit: true

    Rectangle {
        anchors.fill: parent
        radius: 24
        color: seat.view.onTurn ? Theme.navy : Theme.glass
        border.width: seat.view.onTurn ? 3 : 0
        border.color: Theme.solid(seat.view.colour)
    }

    Avatar {
        id: avatar

        anchors.left: parent.left
        anchors.leftMargin: 9
        anchors.verticalCenter: parent.verticalCenter
        width: 70
        ringWidth: 4
        color: Theme.solid(seat.view.colour)
        picture: seat.view.picture
        opacity: seat.view.bankruptMark.shown ? 0.3 : 1

        WhileShown {
            anchors.centerIn: parent
            widget: seat.view.turnTimer
            TimerRing { view: seat.view.turnTimer }
        }
    }

    Picture { anchors.centerIn: avatar; width: visible ? 58 : 0; model: seat.view.bankruptMark }
    Pressable { anchors.fill: avatar; model: seat.view.detailsButton }

    Column {
        anchors.left: avatar.right
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: seat.view.chatButton.shown ? 112 : 160
        opacity: seat.view.bankruptMark.shown ? 0.5 : 1

        Caption {
            width: parent.width
            height: 30
            model: seat.view.name
            size: 22
            ink: Theme.mist
            horizontalAlignment: Text.AlignLeft
        }
        Caption {
            width: parent.width
            height: 40
            model: seat.view.score
            size: 30
            ink: Theme.gold
            horizontalAlignment: Text.AlignLeft

            Animated { widget: seat.view.score }
        }
    }

    Die {
        id: die

        anchors.right: parent.right
        anchors.rightMargin: 2
        view: seat.view.die
    }

    Pressable {
        anchors.right: die.left
        anchors.rightMargin: -6
        width: 54
        height: parent.height
        model: seat.view.chatButton

        Picture { anchors.centerIn: parent; width: 38; scale: parent.down ? 0.85 : 1; sprite: "Sprites/icons/chat" }
    }

    WhileShown {
        anchors.horizontalCenter: die.horizontalCenter
        y: -34
        widget: seat.view.turnArrow
        Picture { width: 44; sprite: "Sprites/arrow"; transform: Nudge { dy: -14 } }
    }

    FloatingAmount { x: seat.width / 2; y: 0; view: seat.view.floatingAmount }
}
