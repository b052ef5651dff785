import QtQuick
import Vendaro

// The four ways to play, between the player's profile and the buttons of the other panels.
Item {
    id: menu

    required property var view
    required property var extras

    width: Theme.canvasWidth
    height: Theme.canvasHeight

    ProfileBadge { x: 20; y: 20; view: menu.view }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: 20
        y: 30
        spacing: 10

        GameButton {
            width: menu.view.rateButton.shown ? 176 : 210
            model: menu.view.languageButton
            icon: "Sprites/icons/language"
            iconSize: 32
            textSize: 24
            color: Theme.navy
        }
        GameButton { width: 140; model: menu.view.rateButton; text: Texts.of("mainscreen_rate_btn"); textSize: 24; color: Theme.navy }
    }

    Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 136; width: 540; height: 180; sprite: "Sprites/logo" }
    Picture { y: 312; width: parent.width; height: 130; sprite: "Sprites/skyline" }

    // The grid ends well above the daily bonus, whose messages rise into the space between.
    Grid {
        x: 28
        y: 466
        columns: 2
        spacing: 20

        ModeButton { model: menu.view.MultiPlayerOnlineMode; picture: "Sprites/modes/online"; caption: Texts.of("mainscreen_playonline_btn"); color: Theme.blue }
        ModeButton { model: menu.view.PrivateTableMode; picture: "Sprites/modes/friends"; caption: Texts.of("mainscreen_playwithfriend_btn"); color: Theme.purple }
        ModeButton { model: menu.view.ComputerMode; picture: "Sprites/modes/computer"; caption: Texts.of("mainscreen_playwithcomputer_btn"); color: Theme.green }
        ModeButton { model: menu.view.MultiPlayerOfflineMode; picture: "Sprites/modes/local"; caption: Texts.of("mainscreen_playwithlocalplayer_btn"); color: Theme.orange }
    }

    DailyBonusTile { x: 28; y: 978; width: 322; height: 146; view: menu.extras.dailyBonus }

    Column {
        readonly property real tileHeight: menu.extras.quizButton.shown ? 69 : 146

        x: 370
        y: 978
        spacing: 8

        MenuTile { height: parent.tileHeight; model: menu.extras.wheelButton; picture: "Sprites/wheel_icon"; text: Texts.of("home_wheel_lbl") }
        MenuTile { height: parent.tileHeight; model: menu.extras.quizButton; picture: "Sprites/gift"; text: Texts.of("quiz_btn") }
    }

    ButtonRow {
        x: 28
        y: 1150
        width: parent.width - 56

        MenuButton { width: parent.share; model: menu.view.leaderboardButton; picture: "Sprites/icons/leaderboard"; caption: Texts.of("winner_lbl") }
        MenuButton { width: parent.share; model: menu.view.helpButton; picture: "Sprites/icons/help"; caption: Texts.of("mainscreen_help_btn") }
        MenuButton { width: parent.share; model: menu.view.settingsButton; picture: "Sprites/icons/settings"; caption: Texts.of("mainscreen_settings_btn") }
    }
}
