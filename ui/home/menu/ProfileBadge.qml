import QtQuick
import Vendaro

// The player's picture, flag, name and coins. It opens the profile editor.
Pressable {
    id: badge

    required property var view

    model: view.profileButton
    width: 340
    height: 96
    scale: down ? 0.97 : 1

    Rectangle { anchors.fill: parent; radius: height / 2; color: Theme.glass }
    Avatar { x: 8; y: 8; width: 80; picture: badge.view.initialUserImage }
    Picture { x: 58; y: 58; width: 40; model: badge.view.countryFlagonUserprofile }
    Picture { anchors.right: parent.right; anchors.rightMargin: 24; anchors.verticalCenter: parent.verticalCenter; width: 28; opacity: 0.6; sprite: "Sprites/icons/edit" }

    NameText { x: 108; y: 10; width: 172; height: 34; model: badge.view.PlayerNameText; size: 24; ink: Theme.mist; horizontalAlignment: Text.AlignLeft }

    Row {
        x: 108
        y: 46
        spacing: 8

        Picture { y: 3; width: 34; model: badge.view.bonuscoin; sprite: "Sprites/coin" }
        Caption {
            height: 40
            model: badge.view.CoindisplayerText
            size: 30
            shrinks: false
            ink: Theme.gold

            Animated { widget: badge.view.CoindisplayerText }
        }
    }
}
