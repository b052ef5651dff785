import QtQuick
import Vendaro

// The logo over the skyline, with a progress bar.
Column {
    id: card

    property real fraction: 0
    property string text

    width: Theme.canvasWidth
    spacing: 36

    Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 600; height: 200; sprite: "Sprites/logo" }
    Picture { width: card.width; height: 130; sprite: "Sprites/skyline" }
    ProgressBar { anchors.horizontalCenter: parent.horizontalCenter; width: 480; height: 22; fraction: card.fraction }
    Caption { x: 40; width: card.width - 80; height: 40; words: card.text; ink: Theme.mist }
}
