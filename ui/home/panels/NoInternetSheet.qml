import QtQuick
import Vendaro

Sheet {
    id: sheet

    required property var view

    width: 540
    title: Texts.of("no_internet_title_lbl")
    accent: Theme.red

    Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 130; sprite: "Sprites/icons/wifi_off"; tint: Theme.inkSoft }
    Paragraph { width: sheet.contentWidth; words: Texts.of("no_internet_msg_lbl") }
    GameButton { width: sheet.contentWidth; model: sheet.view.okButton; text: Texts.of("home_ok_lbl") }
}
