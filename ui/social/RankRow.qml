import QtQuick
import Vendaro

// One line of the leaderboard.
Rectangle {
    id: row

    required property var view

    height: 80
    radius: Theme.radius
    color: Theme.cardInset
    visible: view.shown

    Caption { x: 8; width: 64; height: row.height; model: row.view.rank; ink: Theme.inkSoft }
    FlaggedAvatar { x: 78; y: 9; width: 60; view: row.view }
    NameText { x: 160; width: row.width - 370; height: row.height; model: row.view.name; ink: Theme.ink; horizontalAlignment: Text.AlignLeft }
    Caption { x: row.width - 204; width: 146; height: row.height; model: row.view.score; ink: Theme.ink; horizontalAlignment: Text.AlignRight }
    Picture { x: row.width - 50; y: 23; width: 34; sprite: "Sprites/coin" }
}
