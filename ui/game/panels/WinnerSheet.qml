import QtQuick
import Vendaro

// The winner above the other seats, under confetti.
Item {
    id: result

    required property var view

    width: sheet.width
    height: sheet.height

    Sheet {
        id: sheet

        spacing: 12
        title: Texts.of("game_over_lbl")
        accent: Theme.purple

        Item {
            width: sheet.contentWidth
            height: 210

            Picture { anchors.centerIn: parent; width: 300; sprite: "Sprites/rays" }
            Picture {
                anchors.centerIn: parent
                width: 190
                sprite: "Sprites/trophy"

                NumberAnimation on scale { from: 0.2; to: 1; duration: 600; easing.type: Easing.OutBack }
            }
        }

        ResultRow {
            width: sheet.contentWidth
            height: 116
            view: result.view.winner
            color: Theme.gold

            Picture { x: 2; y: -24; width: 60; rotation: -22; sprite: "Sprites/crown" }
        }

        Repeater {
            model: result.view.losers.items
            ResultRow { required property var modelData; width: sheet.contentWidth; view: modelData }
        }

        ButtonRow {
            topPadding: 8

            GameButton { width: parent.share; model: result.view.backButton; text: Texts.of("editprofile_back_btn") }
            GameButton { width: parent.share; model: result.view.continueButton; text: Texts.of("game_continue_lbl"); color: Theme.green }
        }
    }

    Confetti { anchors.centerIn: parent; width: Theme.canvasWidth; height: Theme.canvasHeight }
}
