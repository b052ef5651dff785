import QtQuick
import Vendaro

// Puts the extras' panels and flying coins on the screen that is its parent, where their layers
// order them among the screen's own.
Item {
    id: extras

    required property var view

    WheelPanel { parent: extras.parent; view: extras.view.wheel }
    WatchAdvertPanel { parent: extras.parent; view: extras.view.ViewRewardAd_CollectCoinPanel }
    RatingPanel { parent: extras.parent; view: extras.view.rating }

    Item {
        parent: extras.parent
        z: 1

        FlyingCoins { coins: extras.view.bonusCoins }
        FlyingCoins { coins: extras.view.rewardCoins }
    }

    Reveal {
        parent: extras.parent
        x: (Theme.canvasWidth - width) / 2
        y: 1080
        model: extras.view.Ad_unavailableText

        Rectangle {
            width: 580
            height: 72
            radius: height / 2
            color: Theme.orange

            Caption {
                anchors.fill: parent
                anchors.margins: Theme.gap
                words: Texts.of("advert_unavailable_msg")
            }
        }
    }
}
