#pragma once

#include "engine/widgets.h"

namespace vendaro {

struct SearchSeatView : Panel {
    Q_OBJECT
    WIDGET(Image, avatar) ///< animates while the seat is still empty
    WIDGET(Label, name)
    WIDGET(Label, fee)
    WIDGET(Panel, coins, hidden) ///< the seat's fee, on its way to the chest
    using Panel::Panel;
};

/// The code of a private room, and the ways to hand it to friends.
struct InvitationView : Panel {
    Q_OBJECT
    WIDGET(Label, roomCode)
    WIDGET(Button, shareBtn)
    WIDGET(Button, whatsappShareBtn)
    using Panel::Panel;
};

/// The search panel of a match or a private room, with as many seats shown as the game has.
struct SearchView : Panel {
    Q_OBJECT
    WIDGET(Label, boardText)
    WIDGET(Label, entryText)
    WIDGETS(SearchSeatView, seats, maxSeats)
    WIDGET(Image, coinbox)
    WIDGET(Panel, coineffector, hidden)
    WIDGET(InvitationView, invitation)
    WIDGET(Button, cancelButton)
    using Panel::Panel;
};

struct PrivateTableView : Panel {
    Q_OBJECT
    WIDGET(Button, createButton)
    WIDGET(Label, message)
    WIDGET(TextField, codeField)
    WIDGET(Button, joinButton)
    WIDGET(Button, closeButton)
    using Panel::Panel;
};

/// Covers a search while its connection is being restored.
struct SearchOverlayView : Panel {
    Q_OBJECT
    WIDGET(Label, strip) ///< the state of the network, on its tint
    WIDGET(Button, cancelButton)
    using Panel::Panel;
};

struct LobbyMessageView : Panel {
    Q_OBJECT
    WIDGET(Label, body)
    using Panel::Panel;
};

/// The home screen's panels between Play and the start of an online game.
struct LobbyView : Panel {
    Q_OBJECT
    WIDGET(PrivateTableView, privateTablePanel, modal(Layer::Prompt + 4))
    WIDGET(SearchView, searchPanel, modal(Layer::Prompt + 5))
    WIDGET(SearchOverlayView, InternetLoadingPanel, modal(Layer::Overlay))
    WIDGET(LobbyMessageView, messagePanel, modal(Layer::Alert - 1))
    using Panel::Panel;
};

} // namespace vendaro
