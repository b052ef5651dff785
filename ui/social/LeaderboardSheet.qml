import QtQuick
import Vendaro

// The first four on show, the rest in a list, and the player's own place under it.
Sheet {
    id: sheet

    required property var view

    width: 660
    title: Texts.of("winner_lbl")
    accent: Theme.purple
    closeButton: view.closeButton

    Row {
        anchors.horizontalCenter: parent.horizontalCenter

        Repeater {
            model: sheet.view.topPlaces.items

            Column {
                id: place

                required property var modelData
                required property int index

                width: sheet.contentWidth / 4
                visible: modelData.shown

                Item {
                    width: place.width
                    height: 56

                    Picture { anchors.centerIn: parent; width: 64; visible: place.index === 0; sprite: "Sprites/crown" }
                    Caption { anchors.fill: parent; visible: place.index > 0; words: place.modelData.rank.text; size: Theme.textLarge; ink: Theme.purple }
                }
                FlaggedAvatar { anchors.horizontalCenter: parent.horizontalCenter; width: 112; color: place.index === 0 ? Theme.gold : Theme.white; view: place.modelData }
                NameText { x: 4; width: place.width - 8; height: 44; model: place.modelData.name; size: 23; ink: Theme.ink }
                Caption { x: 4; width: place.width - 8; height: 28; model: place.modelData.score; size: 22; ink: Theme.inkSoft }
            }
        }
    }

    ListView {
        id: rows

        width: sheet.contentWidth
        height: Math.min(490, count * 88)
        visible: count > 0
        clip: true
        spacing: 8
        boundsBehavior: Flickable.StopAtBounds
        model: sheet.view.rows.items
        delegate: RankRow { required property var modelData; width: rows.width - 12; view: modelData }

        ScrollHint { list: rows }
    }

    Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 120; visible: sheet.view.waitingMark.shown; sprite: "Sprites/icons/hourglass"; tint: Theme.inkSoft }
    Paragraph { width: sheet.contentWidth; model: sheet.view.failure }
    RankRow { width: sheet.contentWidth; view: sheet.view.OwnScoreinLeaderboard; color: Theme.gold }
}
