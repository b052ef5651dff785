#pragma once

#include "engine/widgets.h"

namespace vendaro {

/// The social sign-in's place in a panel. It is hidden where no social network is offered;
/// otherwise exactly one of its two buttons shows.
struct SignInView : Panel {
    Q_OBJECT
    WIDGET(Button, logIn)
    WIDGET(Button, logOut, hidden)
    /// The note of the coins that a first login brings.
    WIDGET(Label, firstLoginMark, hidden)
    using Panel::Panel;
};

/// What the social network last said about the player.
struct SocialAccountView : Panel {
    Q_OBJECT
    WIDGET(Label, txtStatus)
    WIDGET(Label, Username)
    WIDGET(Image, ProfilePicture)
    using Panel::Panel;
};

} // namespace vendaro
