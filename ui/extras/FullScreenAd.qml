import QtQuick
import Vendaro

// The placeholder of an interstitial, or of a rewarded advert with its progress.
Modal {
    id: advert

    required property var view

    model: view

    AdPlaceholder {
        width: 660
        height: 1100
        radius: Theme.radiusLarge
        textSize: Theme.textTitle

        IconButton {
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: Theme.gap
            model: advert.view.close
            icon: "Sprites/icons/close"
            iconSize: 28
        }

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 300
            width: 160
            sprite: "Sprites/icons/video"
            tint: Theme.navy
        }

        Column {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 56
            x: 56
            width: parent.width - 2 * x
            visible: advert.view.reward > 0
            spacing: Theme.gap

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 12

                Picture { width: 56; sprite: "Sprites/coin" }
                Caption { height: 56; words: "+" + advert.view.reward; size: Theme.textTitle; ink: Theme.ink }
            }

            ProgressBar {
                width: parent.width
                height: 22
                fraction: advert.view.progress.fill
                fillColor: Theme.green
            }

            Paragraph { width: parent.width; words: Texts.of("advert_watch_to_end_msg") }
        }
    }
}
