import QtQuick
import Vendaro

// Asks whether the player is still there.
Modal {
    id: panel

    required property var view

    model: view

    Sheet {
        id: sheet

        title: Texts.of("idle_title_lbl")
        accent: Theme.purple

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 140
            height: width
            radius: width / 2
            color: Theme.gold

            Picture { anchors.centerIn: parent; width: 84; sprite: "Sprites/icons/hourglass"; tint: Theme.ink }
        }

        Paragraph { width: sheet.contentWidth; words: Texts.of("idle_msg") }

        GameButton {
            width: sheet.contentWidth
            model: panel.view.continueButton
            text: Texts.of("idle_continue_btn")
            color: Theme.green
        }
    }
}
