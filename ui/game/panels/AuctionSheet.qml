import QtQuick
import Vendaro

// The square under the hammer, what each seat has bid, and the offer of the seat whose turn it is.
Sheet {
    id: sheet

    required property var view
    required property var seats

    width: 620
    spacing: 12
    title: Texts.of("auction_lbl") + " · " + view.facts.name.text
    accent: view.facts.tint

    PropertyFacts { width: sheet.contentWidth; view: sheet.view.facts; compact: true }

    Rectangle {
        width: sheet.contentWidth
        height: 52
        radius: height / 2
        color: Theme.solid(Theme.tintOf(sheet.view.lblPlayerBidMsgText, Theme.ink))

        Caption {
            anchors.fill: parent
            anchors.margins: 6
            text: Texts.inReadingOrder(sheet.view.lblPlayerBidMsgText.text)
            ink: Theme.textOn(parent.color)
        }
    }

    Column {
        Repeater {
            model: sheet.view.bidLabelArray.items

            Row {
                id: line

                required property var modelData
                required property int index

                spacing: 12
                visible: modelData.shown

                Avatar {
                    y: 3
                    width: 42
                    ringWidth: 3
                    color: Theme.solid(sheet.seats[line.index].colour)
                    picture: sheet.seats[line.index].picture
                }
                Caption {
                    width: sheet.contentWidth - 54
                    height: 48
                    text: line.modelData.text
                    size: 23
                    ink: Theme.legible(Theme.tintOf(line.modelData, Theme.ink))
                    horizontalAlignment: Text.AlignLeft
                }
            }
        }
    }

    ButtonRow {
        AmountBox { width: parent.share; caption: Texts.of("yourbidamount"); amount: "$" + sheet.view.suggestedBidAmtText.text }
        AmountBox { width: parent.share; caption: Texts.of("youramount_lbl"); amount: "$" + sheet.view.AuctionOfferAmtText.text; ink: Theme.blue }
    }

    GameSlider { width: sheet.contentWidth; model: sheet.view.AuctionSlider }

    ButtonRow {
        SpriteButton { width: parent.share; model: sheet.view.Bidbtn; text: Texts.of("bid_lbl") }
        SpriteButton { width: parent.share; model: sheet.view.Foldbtn; text: Texts.of("fold_lbl") }
    }

    Column {
        spacing: 6
        visible: sheet.view.autionNoticeText.shown

        ProgressBar {
            width: sheet.contentWidth
            color: Theme.cardInset
            fraction: sheet.view.bidTurnTimerSlider.shown ? sheet.view.bidTurnTimerSlider.value / 100 : 0
            fillColor: Theme.tintOf(sheet.view.bidTurnTimerSlider, Theme.green)
        }
        Paragraph { width: sheet.contentWidth; text: Texts.of("auction_notice_lbl"); size: Theme.textSmall; ink: Theme.inkSoft }
    }
}
