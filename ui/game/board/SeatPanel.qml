import QtQuick
import Vendaro

// A seat's picture, name, money and die. Seats on the right are mirrored.
Item {
    id: seat

    required property var view
    required property bool wide
    readonly property bool mirrored: view.centre.x > Theme.canvasWidth / 2
    readonly property color colour: Theme.solid(view.colour)
    readonly property bool bankrupt: view.bankruptMark.shown

    width: wide ? 700 : 344
    height: 88
    x: (wide ? Theme.canvasWidth / 2 : view.centre.x) - width / 2
    y: view.centre.y - height / 2

    LayoutMirroring.enabled: mirrored
    LayoutMirroring.childrenInherit: true

    Rectangle {
        anchors.fill: parent
        radius: 24
        color: Theme.seat
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: -3
        radius: 27
        color: Theme.navy
        border.width: 4
        border.color: seat.colour
        opacity: seat.view.onTurn ? 1 : 0

        Behavior on opacity { NumberAnimation { duration: Theme.gentle } }
    }

    Avatar {
        id: avatar

        anchors.left: parent.left
        anchors.leftMargin: 9
        anchors.verticalCenter: parent.verticalCenter
        width: 70
        ringWidth: 4
        color: seat.colour
        picture: seat.view.picture

        WhileShown {
            anchors.fill: parent
            anchors.margins: avatar.ringWidth - 1
            widget: seat.view.bankruptMark
            Rectangle {
                radius: width / 2
                color: Theme.card

                Picture { anchors.centerIn: parent; width: 48; model: seat.view.bankruptMark }
            }
        }

        WhileShown {
            anchors.centerIn: parent
            widget: seat.view.turnTimer
            TimerRing { view: seat.view.turnTimer }
        }
    }

    Pressable { anchors.fill: avatar; model: seat.view.detailsButton }

    Column {
        anchors.left: avatar.right
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: seat.wide ? 240 : seat.view.chatButton.shown ? 112 : 160
        opacity: seat.bankrupt ? 0.5 : 1

        NameText {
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
            size: 32
            ink: Theme.gold
            horizontalAlignment: Text.AlignLeft
            transformOrigin: seat.mirrored ? Item.Right : Item.Left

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
        anchors.rightMargin: seat.wide ? 72 : -6 // beyond the arrow
        width: 54
        height: parent.height
        model: seat.view.chatButton

        Rectangle {
            anchors.centerIn: parent
            width: 50
            height: width
            radius: width / 2
            scale: parent.down ? 0.85 : 1
            color: Theme.shade

            Picture { anchors.centerIn: parent; width: 32; sprite: "Sprites/icons/chat" }
        }
    }

    WhileShown {
        anchors.centerIn: die
        widget: seat.view.turnArrow
        // A seat that shares its row has the arrow where its neighbour's die would be.
        Pointer { sprite: "Sprites/arrow"; distance: 72; rotation: seat.mirrored === seat.wide ? 90 : -90 }
    }

    FloatingAmount { x: seat.wide ? seat.width / 2 : seat.mirrored ? 76 : seat.width - 76; y: 30; view: seat.view.floatingAmount }
}
