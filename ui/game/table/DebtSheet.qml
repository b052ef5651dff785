import QtQuick
import Vendaro

// Tells a person of a debt, and of the ways out of it.
Sheet {
    id: sheet

    required property var view

    width: 440
    spacing: 14
    title: Texts.of("debt_title_lbl")
    accent: Theme.red

    Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 100; sprite: "Sprites/bankrupt"; tint: Theme.red }
    Caption { width: sheet.contentWidth; height: 72; model: sheet.view.DebitAmountText; size: 56; ink: Theme.red }
    Paragraph { width: sheet.contentWidth; words: Texts.of("debt_hint_lbl") }
    GameButton { width: sheet.contentWidth; model: sheet.view.cancelButton; text: Texts.of("cancel_btn_lbl") }
}
