import QtQuick
import Vendaro

// Makes an offer for another seat's square.
Sheet {
    id: sheet

    required property var view

    width: 620
    title: Texts.of("trade_lbl") + " · " + view.facts.name.text
    emblem: "Sprites/icons/trade"
    accent: view.facts.tint

    PropertyFacts { width: sheet.contentWidth; view: sheet.view.facts; compact: true }
    AmountBox { width: sheet.contentWidth; caption: Texts.of("yourtradeamount_lbl"); amount: sheet.view.offerAmtText.text; ink: Theme.blue }
    GameSlider { width: sheet.contentWidth; model: sheet.view.tradeSlider }

    // Keeps its place while it is empty, so that the buttons do not move under the finger.
    Caption {
        readonly property var answer: sheet.view.TradeAccep_denyText

        width: sheet.contentWidth
        height: 40
        words: answer.shown ? answer.text : ""
        ink: Theme.legible(Theme.tintOf(answer, Theme.ink))
    }

    ButtonRow {
        GameButton { width: parent.share; model: sheet.view.cancelButton; text: Texts.of("cancel_btn_lbl"); color: Theme.red }
        GameButton { width: parent.share; model: sheet.view.offerButton; text: Texts.of("offer_btn_lbl"); color: Theme.green }
    }
}
