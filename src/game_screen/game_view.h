#pragma once

#include "game_screen/card_views.h"

namespace vendaro {

struct MessageView : Panel {
    Q_OBJECT
    WIDGET(Label, body)
    WIDGET(Image, picture) ///< of the square that the message comes from, if any
    using Panel::Panel;
};

struct MoneyView : Panel {
    Q_OBJECT
    WIDGETS(Image, notes, 3, hidden)
    using Panel::Panel;
};

struct GameExitView : Panel {
    Q_OBJECT
    WIDGET(Label, message)
    WIDGET(Button, yesButton)
    WIDGET(Button, noButton)
    WIDGET(Panel, waiting, hidden) ///< covers the dialog after Yes
    using Panel::Panel;
};

/// Covers the game while the connection is being restored.
struct ReconnectionView : Panel {
    Q_OBJECT
    WIDGET(Label, strip) ///< the state of the network, on its tint
    using Panel::Panel;
};

struct BankruptView : Panel {
    Q_OBJECT
    WIDGET(Button, backButton)
    using Panel::Panel;
};

struct ResultRowView : Panel {
    Q_OBJECT
    WIDGET(Image, picture)
    WIDGET(Label, name)
    WIDGET(Label, result)
    WIDGET(Label, money)
    using Panel::Panel;
};

struct WinnerView : Panel {
    Q_OBJECT
    WIDGET(ResultRowView, winner)
    WIDGETS(ResultRowView, losers, maxSeats - 1, hidden)
    WIDGET(Button, backButton)
    WIDGET(Button, continueButton)
    using Panel::Panel;
};

/// Everything on the game screen but the board and the property transactions.
struct GameView : Panel {
    Q_OBJECT
    WIDGET(Button, backButton, onLayer(Layer::Chrome))
    WIDGET(Button, doneButton, hidden)
    WIDGET(Button, bankruptButton, hidden)
    WIDGET(Panel, actionDesablePanel, hidden) ///< puts the action bar out of reach

    WIDGET(Image, bank)
    WIDGET(Label, AnimateTextwhenBankTransaction, hidden) ///< what the bank has just received
    WIDGET(MoneyView, moneyPanel, hidden)

    WIDGET(BuyCardView, buyPanel, modal(Layer::Card))
    WIDGET(BuyCardView, buyPanelForUtilityProperties, modal(Layer::Card + 1))
    WIDGET(Panel, SmokeParticle, hidden) ///< from the engine on the railway's card
    WIDGET(AuctionView, AuctionPanel, modal(Layer::Dialog))
    WIDGET(PassPromptView, PassChaneAuctionPanel, modal(Layer::Prompt))
    WIDGET(MessageView, taxPanel, modal(Layer::Message))

    WIDGET(BankruptView, bankruptPanel, modal(Layer::Result))
    WIDGET(WinnerView, winnerPanel, modal(Layer::Result + 1))
    WIDGET(ReconnectionView, reconnectionPanel, modal(Layer::Overlay))
    WIDGET(Panel, InternetLoadingPanel, modal(Layer::Overlay + 1))
    WIDGET(GameExitView, ExitPanel, modal(Layer::Exit))
    WIDGET(MessageView, messagePanel, modal(Layer::Alert)) ///< errors
    using Panel::Panel;
};

} // namespace vendaro
