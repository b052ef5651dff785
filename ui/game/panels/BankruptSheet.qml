import QtQuick
import Vendaro

// This device's player is out of the game.
Sheet {
    id: sheet

    required property var view

    width: 540
    title: Texts.of("bankrupt_title_lbl")
    accent: Theme.red

    Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 200; sprite: "Sprites/bankrupt"; tint: Theme.red }
    Paragraph { width: sheet.contentWidth; words: Texts.of("bankrupt_msg_lbl") }
    GameButton { width: sheet.contentWidth; model: sheet.view.backButton; text: Texts.of("editprofile_back_btn") }
}
