import QtQuick
import Vendaro

// Offers an advert to a player who is short of the entry fee.
Modal {
    id: panel

    required property var view

    model: view

    Sheet {
        id: sheet

        title: Texts.of("watch_advert_title_lbl")
        accent: Theme.orange
        closeButton: panel.view.close

        Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 190; sprite: "Sprites/coins" }
        Paragraph { width: sheet.contentWidth; words: Texts.of("watch_advert_msg") }

        GameButton {
            width: sheet.contentWidth
            model: panel.view.watchButton
            text: Texts.of("viewAdlabel")
            icon: "Sprites/icons/video"
            color: Theme.green
        }
    }
}
