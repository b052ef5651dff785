import QtQuick
import Vendaro

// Asks for a square to be tapped.
Sheet {
    id: sheet

    required property var view

    width: 440

    Paragraph {
        width: sheet.contentWidth
        text: sheet.view.pick.text || sheet.view.title.text
        font.bold: sheet.view.pick.text !== ""
    }

    Fact {
        width: sheet.contentWidth
        caption: Texts.of("mortgagevalue_lbl")
        value: sheet.view.amount
    }

    ButtonRow {
        GameButton { width: parent.share; model: sheet.view.cancelButton; text: Texts.of("cancel_btn_lbl"); color: Theme.red }
        GameButton { width: parent.share; model: sheet.view.doneButton; text: Texts.of("done_lbl"); color: Theme.green }
    }
}
