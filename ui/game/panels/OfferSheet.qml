import QtQuick
import Vendaro

// An offer to be answered, or the news of a trade between two computers.
Sheet {
    id: sheet

    required property var view

    width: 540
    spacing: 10
    title: Texts.of("trade_lbl")
    emblem: "Sprites/icons/trade"

    Paragraph { width: sheet.contentWidth; model: sheet.view.headline; bold: true }
    CardPicture { anchors.horizontalCenter: parent.horizontalCenter; width: 400; model: sheet.view.picture }
    Paragraph { width: sheet.contentWidth; model: sheet.view.cityName }
    Paragraph { width: sheet.contentWidth; model: sheet.view.cityPrice }

    Rectangle {
        width: sheet.contentWidth
        height: 68
        radius: Theme.radius
        color: Theme.cardInset

        Caption { anchors.fill: parent; anchors.margins: 6; model: sheet.view.offeredAmount; size: Theme.textTitle; ink: Theme.blue }
    }

    ButtonRow {
        GameButton { width: parent.share; model: sheet.view.denyButton; text: Texts.of("deny_btn_lbl"); color: Theme.red }
        GameButton { width: parent.share; model: sheet.view.acceptButton; text: Texts.of("accept_btn_lbl"); color: Theme.green }
    }
}
