import QtQuick
import Vendaro

// Chooses the number of seats.
Sheet {
    id: sheet

    required property var view

    title: Texts.of("select_player_lbl")
    closeButton: view.closeButton

    Repeater {
        model: [sheet.view.twoPlayer, sheet.view.threePlayer, sheet.view.fourPlayer]

        Pressable {
            id: choice

            required property var modelData
            required property int index

            model: modelData
            width: sheet.contentWidth
            height: 104
            scale: down ? 0.98 : 1

            Rectangle {
                anchors.fill: parent
                radius: Theme.radius
                color: choice.model.isOn ? Theme.white : Theme.cardInset
                border.width: choice.model.isOn ? 5 : 0
                border.color: Theme.blue
            }

            Row {
                x: 14
                anchors.verticalCenter: parent.verticalCenter
                spacing: -22

                Repeater {
                    model: choice.index + 2
                    Picture { required property int index; width: 76; sprite: "Sprites/Player" + (index + 1) }
                }
            }

            Caption {
                anchors.fill: parent
                anchors.leftMargin: 270
                anchors.rightMargin: Theme.gap
                words: Texts.of("player_lbl" + (choice.index + 2))
                size: Theme.textLarge
                ink: choice.model.isOn ? Theme.blue : Theme.ink
            }
        }
    }

    GameButton { width: sheet.contentWidth; height: 92; model: sheet.view.playButton; text: Texts.of("play_btn_lbl"); textSize: Theme.textLarge; color: Theme.green }
}
