import QtQuick
import Vendaro

// The daily bonus on the home screen: the chest, its timer and the days of the streak.
Item {
    id: tile

    required property var view

    implicitWidth: 328
    implicitHeight: 128
    visible: view.shown

    Rectangle {
        anchors.fill: parent
        visible: tile.view.Dailybonusshadowimage.shown
        radius: Theme.radiusLarge
        color: Theme.glass
    }

    Pressable {
        id: button

        anchors.fill: parent
        model: tile.view.getDailyBonusBtn
        scale: down ? 0.96 : 1

        Behavior on scale { NumberAnimation { duration: Theme.quick } }

        Picture {
            id: chest

            x: 12
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(96, parent.height - 16)
            sprite: tile.view.imageReward.sprite
            tint: Theme.tintOf(button.model, Theme.white)

            Animated { widget: tile.view.imageReward }
        }

        Column {
            anchors.left: chest.right
            anchors.right: parent.right
            anchors.margins: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6

            Caption { width: parent.width; height: 40; model: tile.view.dailyBonusTimerText }
            StreakDays { width: parent.width; days: tile.view.days; opacity: button.enabled ? 1 : 0.4 }
        }
    }

    Reveal {
        y: -height - 8
        model: tile.view.dailyBonusDisplayText

        Rectangle {
            width: tile.width
            height: Math.max(48, offer.implicitHeight + 16)
            radius: Theme.radius
            color: Theme.card

            Rectangle { x: 52; y: parent.height - 10; width: 16; height: 16; rotation: 45; color: Theme.card }

            Caption {
                id: offer

                x: 8
                y: 8
                width: parent.width - 16
                height: parent.height - 16
                maximumLines: 3
                keepsHeight: false
                words: tile.view.dailyBonusDisplayText.text
                size: Theme.textSmall
                ink: Theme.ink
            }
        }
    }

    // Over the tile itself, which is what paid it: all of it, so that none of its words shows half
    // hidden. The amount rises into it.
    Reveal {
        model: tile.view.textReward

        Rectangle {
            width: tile.width
            height: tile.height
            radius: Theme.radiusLarge
            color: Theme.ink
            border.width: 4
            border.color: Theme.gold

            Caption {
                anchors.fill: parent
                words: tile.view.textReward.text
                size: 52
                ink: Theme.gold
                transform: Translate { NumberAnimation on y { from: 24; to: 0; duration: 1000; easing.type: Easing.OutCubic } }
            }
        }
    }

    Reveal {
        anchors.right: parent.right
        y: -height
        model: tile.view.panelDebug

        Row {
            spacing: 4

            GameButton { width: 100; model: tile.view.panelDebug.buttonAdvanceDay; text: "+24 h" }
            GameButton { width: 100; model: tile.view.panelDebug.buttonAdvanceHour; text: "+1 h" }
            GameButton { width: 100; model: tile.view.panelDebug.buttonReloadScene; text: "Reload" }
        }
    }
}
