import QtQuick
import Vendaro

// The home screen: the menu, and the panels that open over it.
Item {
    id: screen

    required property var view
    readonly property var home: view.home

    MainMenu { view: screen.home.menu; extras: screen.view.extras }
    ExtrasPanels { view: screen.view.extras }

    Modal {
        id: leaderboard
        model: screen.view.LeaderBoardPanel
        LeaderboardSheet { view: leaderboard.model }
    }
    Modal {
        id: boards
        model: screen.home.boardSeletionObj
        scrim: Theme.backdropBottom
        BoardList { view: boards.model }
    }
    Modal {
        id: resume
        model: screen.home.GameSelectionPanel
        ResumeSheet { view: resume.model }
    }
    Modal {
        id: localCount
        model: screen.home.PlayerSelectionPanel
        CountSheet { view: localCount.model }
    }
    Modal {
        id: onlineCount
        model: screen.home.Online_PlayerSelectionPanel
        CountSheet { view: onlineCount.model }
    }
    Modal {
        id: settings
        model: screen.home.settingPanel
        SettingsSheet { view: settings.model; account: screen.view.extras.socialAccount }
    }
    Modal {
        id: languages
        model: screen.home.LanguageSelectionPanel
        LanguageSheet { view: languages.model }
    }
    Modal {
        id: help
        model: screen.home.HelpPanel
        HelpSheet { view: help.model }
    }
    Modal {
        id: profile
        model: screen.home.EditUserProfilePanel
        field: model.EditUsernameInputField
        ProfileSheet { view: profile.model }
    }
    Modal {
        id: avatars
        model: screen.home.EditUserProfileImagePanel
        AvatarSheet { view: avatars.model }
    }
    Modal {
        id: video
        model: screen.home.videoPlayerPanel
        scrim: Theme.backdropBottom
        // By its address, so that the multimedia module is loaded only when a video is watched.
        Loader { Component.onCompleted: setSource("panels/HelpVideo.qml", { view: video.model }) }
    }
    LobbyPanels { view: screen.view.lobby }
    Modal {
        id: noInternet
        model: screen.home.InternetConnectivityPanel
        NoInternetSheet { view: noInternet.model }
    }
    Modal {
        id: newVersion
        model: screen.home.ForceUpdatePanel
        QuestionSheet {
            view: newVersion.model
            title: Texts.of("update_title_lbl")
            yes: Texts.of("update_now_lbl")
            no: Texts.of("update_later_lbl")
        }
    }
    Modal {
        id: exit
        model: screen.home.ExitPanel
        QuestionSheet { view: exit.model; title: Texts.of("exit_lbl"); leaves: true }
    }
    Modal {
        id: loading
        model: screen.home.LoadscenePanel
        scrim: Theme.backdropBottom
        TitleCard {
            fraction: loading.model.LoadingSlider.fill
            text: Texts.of("home_loading_lbl") + "  " + loading.model.LoadText.text
        }
    }
}
