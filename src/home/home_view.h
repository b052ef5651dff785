/*
 * Declares the widgets of the home screen and its panels, with no behaviour beyond their starting
 * states. Controllers reach them through HomeView, attach the click handlers and change the
 * states. Lists declared with a count of 0 start empty and are filled by code. The modal layer
 * given to a panel in HomeView also matters to closePanel, which reads the stage's layer to decide
 * whether the daily bonus returns.
 */
#pragma once

#include "common/board_tables.h"
#include "engine/scroll_view.h"
#include "home/sign_in_view.h"

namespace vendaro {

/// The home screen under its panels.
struct MenuView : Panel {
    Q_OBJECT
    WIDGET(Button, profileButton)
    WIDGET(Image, initialUserImage)
    WIDGET(Image, countryFlagonUserprofile)
    WIDGET(Label, PlayerNameText)
    WIDGET(Label, CoindisplayerText)
    WIDGET(Image, bonuscoin, hidden) ///< beside the balance, from the first login on
    WIDGET(Button, languageButton)
    WIDGET(Button, rateButton)
    WIDGET(Button, MultiPlayerOnlineMode)
    WIDGET(Button, PrivateTableMode)
    WIDGET(Button, ComputerMode)
    WIDGET(Button, MultiPlayerOfflineMode)
    WIDGET(Button, leaderboardButton)
    WIDGET(Button, helpButton)
    WIDGET(Button, settingsButton)
    using Panel::Panel;
};

// The starting mark of -1 is no index into flags, so it must be checked before it is used as one.
// The sign-in part is separate from the one in the settings, and the Extras are given both.
struct ProfileEditorView : Panel {
    Q_OBJECT
    STATE(int, markedFlag, MarkedFlag, -1)
    WIDGET(Image, ChangeUserImageInnerLayout)
    WIDGET(Button, avatarButton)
    WIDGET(TextField, EditUsernameInputField)
    WIDGET(Label, InnerChangeNameMsgText)
    WIDGET(Button, saveButton)
    WIDGETS(Button, flags, 0)
    WIDGET(Panel, SelectcountyFlagValidationText, hidden)
    WIDGET(SignInView, signIn)
    WIDGET(Button, guestLoginBtn)
    WIDGET(Label, firstLoginMark) ///< the coins that a first login brings
    WIDGET(Button, closeButton)
    using Panel::Panel;
};

/// One of several buttons is to be chosen.
struct ChoiceView : Panel {
    Q_OBJECT
    WIDGETS(Button, choices, 0)
    WIDGET(Button, okButton)
    WIDGET(Button, closeButton)
    using Panel::Panel;
};

// Three answers are possible here, so the two-button QuestionView would not do.
struct ResumeOfferView : Panel {
    Q_OBJECT
    WIDGET(Button, resumeButton)
    WIDGET(Button, newGameButton)
    WIDGET(Button, cancelButton)
    using Panel::Panel;
};

// HomeView holds two of these, one of them for online play, so each keeps its own toggles. The
// exit dialog hides both.
struct CountPanelView : Panel {
    Q_OBJECT
    WIDGET(Toggle, twoPlayer)
    WIDGET(Toggle, threePlayer)
    WIDGET(Toggle, fourPlayer)
    WIDGET(Button, playButton)
    WIDGET(Button, closeButton)
    using Panel::Panel;
};

// A new card has an empty key and its facts hidden, so it can be on view before the server has
// answered.
struct BoardCardView : Image {
    Q_OBJECT
    STATE(QString, key, Key, {})
    WIDGET(Button, button)
    WIDGET(Panel, facts, hidden) ///< until the server has named them
    WIDGET(Label, prize)         ///< the fee, which the winner gets once for each player
    WIDGET(Label, fee)
    WIDGET(Label, onlinePlayers)
    using Image::Image;
};

// The cards exist from the start, one for each of boardCount, so none need appending. A new list
// shows the connecting panel and hides the error. While this list is shown, the home controller
// leaves the back key alone.
struct BoardListView : Panel {
    Q_OBJECT
    WIDGET(ScrollView, carousel)
    WIDGETS(BoardCardView, cards, boardCount)
    WIDGET(Button, previousButton)
    WIDGET(Button, nextButton)
    WIDGET(Button, closeButton)
    WIDGET(Panel, ServerConnectingPanel) ///< this and the error leave the cards free
    WIDGET(Panel, errorText, hidden)
    using Panel::Panel;
};

// There is no button to leave by, and the home controller ignores the back key while this is
// shown.
struct LoadingView : Panel {
    Q_OBJECT
    WIDGET(Image, LoadingSlider)
    WIDGET(Label, LoadText)
    using Panel::Panel;
};

// The share button gets its handler from HomeExtras.
struct SettingsView : Panel {
    Q_OBJECT
    WIDGET(Button, soundOnOffBtn)
    WIDGET(Button, vibrateOnOffBtn)
    WIDGET(SignInView, signIn)
    WIDGET(Button, shareButton)
    WIDGET(Button, privacyButton)
    WIDGET(Button, socialPageButton)
    WIDGET(Label, version)
    WIDGET(Button, closeButton)
    using Panel::Panel;
};

// One row of the help list, made anew each time that the help opens.
struct HelpItemView : Panel {
    Q_OBJECT
    WIDGET(Label, title)
    WIDGET(Label, rule)
    using Panel::Panel;
};

// The list is cleared at every opening, so a reference to a row must not be kept beyond that.
struct HelpView : Panel {
    Q_OBJECT
    WIDGETS(HelpItemView, HelpListArray, 0)
    WIDGET(Button, videoButton)
    WIDGET(Button, closeButton)
    using Panel::Panel;
};

// Control goes both ways: a controller sets the address and the playing state, and the signals
// report back. A new view is not playing, and stays so until a controller sets it.
struct VideoView : Panel {
    Q_OBJECT
    STATE(QString, address, Address, {})
    STATE(bool, playing, Playing, false)
    WIDGET(Button, skipButton)
    using Panel::Panel;

    /// The player tells of these two moments.
    Q_SIGNAL void prepared();
    // The video controller answers this as it does the skip button, by stopping playback and
    // closing the panel.
    Q_SIGNAL void ended();
};

/// A message with a button that agrees and one that does not.
struct QuestionView : Panel {
    Q_OBJECT
    WIDGET(Label, message)
    WIDGET(Button, yesButton)
    WIDGET(Button, noButton)
    using Panel::Panel;
};

// There is nothing to decide here, only to acknowledge; the no-internet message uses it.
struct NoticeView : Panel {
    Q_OBJECT
    WIDGET(Button, okButton)
    using Panel::Panel;
};

// The profile editor lies one layer above the other dialogs, such as the settings. The video has a
// different layer from the help panel, which stays open beneath it. The language here can lag
// behind the record's for a moment, and it is this one that the scene uses for its captions.
struct HomeView : Panel {
    Q_OBJECT
    STATE(int, language, Language, 0) ///< follows a choice when the language list closes
    WIDGET(MenuView, menu)
    WIDGET(BoardListView, boardSeletionObj, modal(Layer::Card))
    WIDGET(ResumeOfferView, GameSelectionPanel, modal(Layer::Dialog))
    WIDGET(CountPanelView, PlayerSelectionPanel, modal(Layer::Dialog))
    WIDGET(CountPanelView, Online_PlayerSelectionPanel, modal(Layer::Dialog))
    WIDGET(SettingsView, settingPanel, modal(Layer::Dialog))
    WIDGET(ChoiceView, LanguageSelectionPanel, modal(Layer::Dialog))
    WIDGET(HelpView, HelpPanel, modal(Layer::Dialog))
    WIDGET(ProfileEditorView, EditUserProfilePanel, modal(Layer::Dialog + 1))
    WIDGET(ChoiceView, EditUserProfileImagePanel, modal(Layer::Prompt))
    WIDGET(VideoView, videoPlayerPanel, modal(Layer::Prompt))
    WIDGET(NoticeView, InternetConnectivityPanel, modal(Layer::Message))
    WIDGET(QuestionView, ForceUpdatePanel, modal(Layer::Result))
    WIDGET(QuestionView, ExitPanel, modal(Layer::Exit))
    WIDGET(LoadingView, LoadscenePanel, modal(Layer::Alert))
    using Panel::Panel;
};

} // namespace vendaro
