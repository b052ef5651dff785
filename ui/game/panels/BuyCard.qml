import QtQuick
import Vendaro

// A square's card: to decide on, to see who has bought it, or only to look at.
Sheet {
    id: card

    required property var view
    property bool smoking: false

    width: 484
    padding: 22
    spacing: 14
    title: view.facts.name.text
    accent: Qt.colorEqual(view.facts.tint, Theme.white) ? Theme.navy : view.facts.tint

    PropertyFacts { width: card.contentWidth; view: card.view.facts; smoking: card.smoking }

    Rectangle {
        width: card.contentWidth
        height: Theme.buttonHeight
        radius: Theme.radius
        color: Theme.ink
        visible: card.view.buyer.shown

        Picture { x: 14; y: 8; width: 60; model: card.view.buyer.token }
        NamedCaption { x: 80; width: parent.width - 100; height: parent.height; model: card.view.buyer.line }
    }

    ButtonRow {
        GameButton { width: parent.share; model: card.view.buyButton; text: Texts.of("buy_lbl"); color: Theme.green }
        GameButton { width: parent.share; model: card.view.auctionButton; text: Texts.of("auction_lbl") }
        GameButton { width: parent.share; model: card.view.passButton; text: Texts.of("pass_lbl"); color: Theme.red }
        GameButton { width: parent.share; model: card.view.cancelButton; text: Texts.of("cancel_btn_lbl") }
    }
}
