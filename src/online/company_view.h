/*
 * Declares the panels with which players chat, look at each other's details and mute the voice,
 * gathered in one view for the game screen. Bubbles and conversations exist once per seat and are
 * indexed by it. The lists of lines, phrases and emoji start empty, and the chat controller
 * appends to them.
 */
#pragma once

#include "engine/widgets.h"

namespace vendaro {

// One message. The chat sets isOwn for lines that the local player sent and clears it for received
// ones.
struct ChatLineView : Panel {
    Q_OBJECT
    STATE(bool, isOwn, IsOwn, false)
    WIDGET(Image, picture)
    WIDGET(Label, name)
    WIDGET(Label, line)
    using Panel::Panel;
};

/// The conversation with one seat.
struct ConversationView : Panel {
    Q_OBJECT
    WIDGET(Label, title)
    WIDGETS(ChatLineView, lines, 0)
    WIDGET(TextField, input)
    WIDGET(Button, sendButton)
    WIDGET(Button, phraseButton)
    WIDGET(Button, closeButton)
    using Panel::Panel;
};

// Shared by all seats; the title names the one that is being written to.
struct PhrasesView : Panel {
    Q_OBJECT
    WIDGET(Label, title)
    WIDGETS(Button, emoji, 0)
    WIDGETS(Button, phrases, 0)
    WIDGET(Button, closeButton)
    using Panel::Panel;
};

struct PlayerDetailsView : Panel {
    Q_OBJECT
    WIDGET(Panel, loading)
    WIDGET(Image, picture)
    WIDGET(Image, flag)
    WIDGET(Label, name)
    WIDGET(Label, level)
    WIDGET(Label, balance)
    WIDGET(Label, gamesPlayed)
    WIDGET(Label, gamesWon)
    WIDGET(Label, winRate)
    WIDGET(Label, worldRank)
    WIDGET(Button, closeButton)
    using Panel::Panel;
};

/// What the game screen has for the company of other players: chat, their details, and voice.
struct CompanyView : Panel {
    Q_OBJECT
    WIDGETS(Button, bubbles, maxSeats, onLayer(Layer::Chrome, hidden))
    WIDGETS(ConversationView, conversations, maxSeats, modal(Layer::Chat))
    WIDGET(PhrasesView, phrasePanel, modal(Layer::Chat))
    WIDGET(PlayerDetailsView, playerDetailsPanel, modal(Layer::Chat))
    WIDGET(Button, muteButton, onLayer(Layer::Chrome, hidden))
    using Panel::Panel;
};

} // namespace vendaro
