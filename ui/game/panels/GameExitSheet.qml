import QtQuick
import Vendaro

// Asks before the game is left.
Sheet {
    id: sheet

    required property var view

    width: 540
    title: Texts.of("exit_lbl")

    Paragraph {
        width: sheet.contentWidth
        text: sheet.view.waiting.shown ? Texts.of("game_wait_lbl") : sheet.view.message.text
        size: 28
    }

    ButtonRow {
        visible: sheet.view.dialog.shown

        GameButton { width: parent.share; model: sheet.view.yesButton; text: Texts.of("yes_btn_lbl"); color: Theme.red }
        GameButton { width: parent.share; model: sheet.view.noButton; text: Texts.of("no_btn_lbl"); color: Theme.green }
    }
}
