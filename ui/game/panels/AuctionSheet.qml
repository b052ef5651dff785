import QtQuick
import Vendaro

// The square under the hammer, what each seat has bid, and the offer of the seat whose turn it is.
Sheet {
    id: sheet

    required property var view
    required property var seats

    width: 620
    padding: 18
    spacing: 7
    title: Texts.of("auction_lbl") + " · " + view.facts.name.text
    emblem: "Sprites/icons/gavel"
    accent: view.facts.tint

    PropertyFacts { width: sheet.contentWidth; view: sheet.view.facts; compact: true }

    Rectangle {
        width: sheet.contentWidth
        height: 44
        radius: height / 2
        color: Theme.solid(Theme.tintOf(sheet.view.lblPlayerBidMsgText, Theme.ink))

        NamedCaption {
            anchors.fill: parent
            anchors.margins: 4
            model: sheet.view.lblPlayerBidMsgText
            visible: true
            color: Theme.textOn(parent.color)
        }
    }

    Grid {
        columns: 2
        spacing: 6

        Repeater {
            model: sheet.view.bidLabelArray.items

            BidLine {
                required property var modelData
                required property int index

                width: sheet.contentWidth / 2 - 3
                label: modelData
                seat: sheet.seats[index]
                bidding: Qt.colorEqual(seat.colour, sheet.view.lblPlayerBidMsgText.tint)
            }
        }
    }

    ButtonRow {
        AmountBox { width: parent.share; caption: Texts.of("yourbidamount"); amount: "$" + sheet.view.suggestedBidAmtText.text }
        AmountBox { width: parent.share; caption: Texts.of("youramount_lbl"); amount: "$" + sheet.view.AuctionOfferAmtText.text; ink: Theme.blue }
    }

    GameSlider { width: sheet.contentWidth; model: sheet.view.AuctionSlider }

    ButtonRow {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 476

        SpriteButton { width: parent.share; height: 82; model: sheet.view.Bidbtn; text: Texts.of("bid_lbl") }
        SpriteButton { width: parent.share; height: 82; model: sheet.view.Foldbtn; text: Texts.of("fold_lbl") }
    }

    Column {
        spacing: 2
        visible: sheet.view.autionNoticeText.shown

        ProgressBar {
            width: sheet.contentWidth
            height: 12
            color: Theme.cardInset
            fraction: sheet.view.bidTurnTimerSlider.shown ? sheet.view.bidTurnTimerSlider.value / 100 : 0
            fillColor: Theme.tintOf(sheet.view.bidTurnTimerSlider, Theme.green)
        }
        Paragraph { width: sheet.contentWidth; words: Texts.of("auction_notice_lbl"); size: Theme.textSmallest; ink: Theme.inkSoft }
    }
}
