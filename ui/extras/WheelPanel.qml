import QtQuick
import Vendaro

// The prize wheel under its pointer, and the prize that it last named.
Modal {
    id: panel

    required property var view

    model: view

    Sheet {
        id: sheet

        title: Texts.of("wheel_title_lbl")
        accent: Theme.purple
        closeButton: panel.view.close
        width: 620

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 540
            height: width + 16

            Wheel {
                y: 16
                width: parent.width
                prizes: panel.view.PrizeName.items
                rotation: -panel.view.angle
            }

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                y: -8
                width: 72
                sprite: "Sprites/wheel_pointer"
            }

            Pressable {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: 8
                width: 124
                height: width
                model: panel.view.wheelbtn
                scale: down ? 0.93 : 1

                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: parent.enabled ? Theme.gold : Theme.locked
                    border.width: 7
                    border.color: Theme.white
                }

                Caption {
                    anchors.fill: parent
                    anchors.margins: 14
                    words: Texts.of("wheel_spin_btn")
                    size: Theme.textLarge
                    ink: Theme.ink
                }
            }
        }

        Rectangle {
            readonly property bool hasPrize: panel.view.wheelbtn.interactable && panel.view.winText.text !== ""

            width: sheet.contentWidth
            height: 84
            radius: Theme.radius
            color: hasPrize ? Theme.gold : Theme.cardInset

            Behavior on color { ColorAnimation { duration: Theme.gentle } }

            Caption {
                anchors.fill: parent
                anchors.margins: 10
                words: parent.hasPrize ? panel.view.winText.text : Texts.of("wheel_hint_msg")
                size: parent.hasPrize ? Theme.textTitle : Theme.textBody
                ink: Theme.ink
                bold: parent.hasPrize
                wrapMode: Text.WordWrap
            }
        }
    }
}
