import QtQuick
import Vendaro

// What the game server knows of a player.
Sheet {
    id: sheet

    required property var view

    width: 520
    title: view.name.text
    titleIsName: true
    closeButton: view.closeButton

    Item {
        width: sheet.contentWidth
        height: facts.height

        Picture { anchors.centerIn: parent; width: 100; visible: sheet.view.loading.shown; sprite: "Sprites/icons/hourglass"; tint: Theme.inkSoft }

        Column {
            id: facts

            spacing: 4
            opacity: sheet.view.loading.shown ? 0 : 1

            FlaggedAvatar { anchors.horizontalCenter: parent.horizontalCenter; width: 160; color: Theme.gold; view: sheet.view }
            Item { width: 1; height: Theme.gap }
            Fact { width: sheet.contentWidth; caption: Texts.of("details_level_lbl"); value: sheet.view.level }
            Fact { width: sheet.contentWidth; caption: Texts.of("details_balance_lbl"); value: sheet.view.balance }
            Fact { width: sheet.contentWidth; caption: Texts.of("details_played_lbl"); value: sheet.view.gamesPlayed }
            Fact { width: sheet.contentWidth; caption: Texts.of("details_won_lbl"); value: sheet.view.gamesWon }
            Fact { width: sheet.contentWidth; caption: Texts.of("details_win_rate_lbl"); value: sheet.view.winRate }
            Fact { width: sheet.contentWidth; caption: Texts.of("details_rank_lbl"); value: sheet.view.worldRank }
        }
    }
}
