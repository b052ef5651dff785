#pragma once

#include <functional>

namespace vendaro {

class Label;
class Widget;
struct SignInView;

/// The parts of the home screen that its Extras work with.
struct ExtrasHost {
    Widget& settingPanel;
    Widget& InternetConnectivityPanel;
    Label& CoindisplayerText;
    SignInView& settingsSignIn;
    SignInView& profileSignIn;

    /// Opens the player-count panel of online and private games.
    std::function<void()> onClickOnOnline_PrivateMode;

    /// Completes the login choice for a social account, after a login or a logout.
    std::function<void()> completeSocialLogin;

    /// Fetches the profile, if the network is reachable.
    std::function<void()> call_ScoreApi_OnFbLogin;

    /// Shows the stored name and picture.
    std::function<void()> setUsername_image;
};

} // namespace vendaro
