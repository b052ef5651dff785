import QtQuick
import Vendaro

// Asks for the device to be handed on.
Sheet {
    id: sheet

    required property var view

    width: 500
    title: view.title.text

    Item {
        width: sheet.contentWidth
        height: 180

        Picture { anchors.centerIn: parent; width: 240; sprite: "Sprites/rays" }
        Picture { anchors.centerIn: parent; width: 140; model: sheet.view.token }
    }
    Paragraph { width: sheet.contentWidth; model: sheet.view.line; size: 28; bold: true }
    GameButton { width: sheet.contentWidth; model: sheet.view.passButton; text: Texts.of("pass_lbl"); color: Theme.green }
}
