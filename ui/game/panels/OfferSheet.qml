import QtQuick
import Vendaro

// An offer to be answered, or the news of a trade between two computers.
Sheet {
    id: sheet

    required property var view

    width: 540
    spacing: 10
    title: Texts.of("trade_lbl")

    Paragraph { width: sheet.contentWidth; model: sheet.view.headline; font.bold: true }
    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 320
        height: 200
        radius: Theme.radius
        model: sheet.view.picture
    }
    Paragraph { width: sheet.contentWidth; model: sheet.view.cityName }
    Paragraph { width: sheet.contentWidth; model: sheet.view.cityPrice }
    Caption { width: sheet.contentWidth; height: 60; model: sheet.view.offeredAmount; size: Theme.textTitle; ink: Theme.blue }

    ButtonRow {
        GameButton { width: parent.share; model: sheet.view.denyButton; text: Texts.of("deny_btn_lbl"); color: Theme.red }
        GameButton { width: parent.share; model: sheet.view.acceptButton; text: Texts.of("accept_btn_lbl"); color: Theme.green }
    }
}
