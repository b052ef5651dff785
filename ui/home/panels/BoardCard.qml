import QtQuick
import Vendaro

// One board in the carousel.
Sheet {
    id: card

    required property var view

    width: 470
    padding: 20
    spacing: 12
    title: Texts.of("board_" + view.key + "_lbl")
    accent: ({ world: Theme.blue, india: Theme.orange, usa: Theme.navy, canada: Theme.red, indonesia: Theme.table })[view.key]
    scale: view.scale / 2

    Behavior on scale { NumberAnimation { duration: Theme.gentle } }

    Picture { width: card.contentWidth; height: 322; radius: Theme.radius; model: card.view }

    Column {
        width: card.contentWidth
        visible: card.view.facts.shown

        Fact { width: parent.width; size: 25; caption: Texts.of("board_fee_lbl"); value: card.view.fee; icon: "Sprites/coin" }
        Fact { width: parent.width; size: 25; caption: Texts.of("board_prize_lbl"); value: card.view.prize; icon: "Sprites/userimage" }
        Fact { width: parent.width; size: 25; caption: Texts.of("board_players_lbl"); value: card.view.onlinePlayers; icon: "Sprites/userimage" }
    }

    GameButton { width: card.contentWidth; model: card.view.button; text: Texts.of("play_btn_lbl"); textSize: Theme.textLarge; color: Theme.green }
}
