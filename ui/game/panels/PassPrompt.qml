import QtQuick
import Vendaro

// Asks for the device to be handed on.
Sheet {
    id: sheet

    required property var view

    width: 500
    title: view.title.text

    Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 140; model: sheet.view.token }
    Paragraph { width: sheet.contentWidth; model: sheet.view.line; size: 28 }
    GameButton { width: sheet.contentWidth; model: sheet.view.passButton; text: Texts.of("pass_lbl"); color: Theme.green }
}
