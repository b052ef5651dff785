import QtQuick
import Vendaro

// Offers the saved game of the chosen mode.
Sheet {
    id: sheet

    required property var view

    title: Texts.of("resume_title_lbl")
    closeButton: view.cancelButton

    Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 200; height: 170; sprite: "Sprites/bank" }
    Paragraph { width: sheet.contentWidth; words: Texts.of("resume_msg_lbl") }

    ButtonRow {
        GameButton { width: parent.share; model: sheet.view.newGameButton; text: Texts.of("new_game_btn_lbl") }
        GameButton { width: parent.share; model: sheet.view.resumeButton; text: Texts.of("resume_btn_lbl"); color: Theme.green }
    }
}
