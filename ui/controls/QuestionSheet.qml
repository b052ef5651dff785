import QtQuick
import Vendaro

// A question with two answers. When Yes leaves something, it is the red one.
Sheet {
    id: sheet

    required property var view
    property string message: view.message.text
    property string yes: Texts.of("yes_btn_lbl")
    property string no: Texts.of("no_btn_lbl")
    property bool leaves: false

    width: 540

    Paragraph { width: sheet.contentWidth; words: sheet.message; size: 28 }

    ButtonRow {
        GameButton { width: parent.share; model: sheet.view.yesButton; text: sheet.yes; color: sheet.leaves ? Theme.red : Theme.green }
        GameButton { width: parent.share; model: sheet.view.noButton; text: sheet.no; color: sheet.leaves ? Theme.green : Theme.blue }
    }
}
